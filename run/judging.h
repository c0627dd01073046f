#pragma once
// The verdict rules: a choice question is right only when every check box
// of a choice is ticked exactly where the choice is correct; a typed answer
// is right when, upper-cased and stripped of outer blanks, it equals one of
// the accepted answers treated the same way. No partial credit.

#include "context/quiz_run.h"

#include <QString>
#include <QStringList>

namespace mireltest {

// Verdict of a choice question whose choices stand in the order shown;
// `ticked[k - 1]` is the box of choice k (boxes past the choices are not judged).
outcome judge_choices(const std::vector<bank_choice>& shown, const std::array<bool, most_choices>& ticked);

// Upper-cased first, then stripped of leading and trailing blanks; both the
// typed text and the accepted answers go through this.
QString comparable_answer(const QString& text);

// Verdict of a typed answer against the accepted answers (an empty one is
// never matched, so a blank answer is wrong).
outcome judge_typed_answer(const QStringList& accepted, const QString& typed);

}  // namespace mireltest
