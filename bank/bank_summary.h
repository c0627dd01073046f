#pragma once
// What a sound bank holds, in one line for its author: how many questions
// of each kind, and the quizzes they make.

#include "bank/model/bank_model.h"

#include <QString>

namespace mireltest {

// "12 questions: 8 one-answer, 2 multiple-answer, 1 true/false, 1 typed-answer; four quizzes of 3 questions"
QString bank_summary(const bank_model& bank);

}  // namespace mireltest
