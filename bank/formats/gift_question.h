#pragma once
// One GIFT question, its comment and category lines already left out: into
// the draft as a question, as one of a kind the program cannot ask, or as the
// faults of its form.

#include "bank/checker/bank_checker.h"
#include "bank/formats/bank_draft.h"
#include "bank/formats/gift_text.h"

#include <vector>

namespace mireltest {

// Far longer than any text a bank takes (the checker refuses those), yet short
// enough that a file of one endless question is not read at length.
inline constexpr qsizetype longest_gift_question = longest_source_text;

void read_gift_question(const std::vector<numbered_line>& lines, bank_draft& draft);

}  // namespace mireltest
