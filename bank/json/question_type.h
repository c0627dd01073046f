#pragma once
// The program's JSON form names a question's kind by a free text,
// "question_type", that the slot keeps as written: a text whose first four
// characters, upper-cased, are "FILL" makes a typed-answer question, any
// other a choice question. The content names its choice questions
// "single_answer" and "multi_answer", which behave alike whatever the number
// of right choices; so the kind of a choice question is kept as the text
// names it, and a one-answer question of the two choices "True" and
// "False" is a true/false question.

#include "bank/model/bank_model.h"

#include <QString>

#include <vector>

namespace mireltest {

question_kind kind_of_question_type(const QString& question_type, const std::vector<bank_choice>& choices);

// The text the JSON form and the slot write for a kind: "single_answer"
// (true/false too), "multi_answer" or "fill_in".
QString question_type_of(question_kind kind);

}  // namespace mireltest
