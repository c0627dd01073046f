#pragma once
// The verdict rules: a choice question is right only when every visible
// check box is ticked exactly where a choice is correct; a typed answer is
// right when, upper-cased and stripped of outer blanks, it equals one of the
// accepted answers treated the same way. No partial credit.

#include "bank/question_record.h"
#include "base/bounded_array.h"
#include "context/verdict.h"

#include <QString>

#include <cstdint>

namespace mireltest {

// The check boxes as the user left them: value 0 or 1 and whether the box is
// on the screen (a box whose choice is empty is hidden, and neither stored
// nor judged).
struct choice_marks {
    bounded_array<std::int16_t, 0, 6> value;
    bounded_array<bool, 0, 6> visible;
};

// Verdict of a choice question whose choices stand in display order.
verdict judge_choices(const question_record& shown, const choice_marks& marks);

// Upper-cased first, then stripped of leading and trailing blanks; both the
// typed text and the accepted answers go through this.
QString comparable_answer(const QString& text);

// Verdict of a typed answer against accepted answers 1 to 6 (empty ones are
// never matched, so a blank answer is wrong).
verdict judge_typed_answer(const question_record& shown, const QString& typed);

}  // namespace mireltest
