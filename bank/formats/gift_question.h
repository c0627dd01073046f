#pragma once
// One GIFT question, its comment and category lines already left out: into
// the bank as a question, as one of a kind the program cannot ask, or as the
// faults of its form.

#include "bank/formats/gift_text.h"
#include "bank/formats/html_text.h"
#include "bank/formats/imported_question.h"

#include <vector>

namespace mireltest {

// A question with HTML in it is counted against `html` first, as a whole.
void read_gift_question(const std::vector<numbered_line>& lines, bank_model& bank, html_budget& html);

}  // namespace mireltest
