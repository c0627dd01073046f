#pragma once
// The text of the answer window: the verdict lines, the correct letters (or
// the first accepted typed answer), the question with its choices as the user
// saw them, the explanation and the note.

#include "bank/question_record.h"
#include "context/verdict.h"

#include <QString>

namespace mireltest {

// verdict::right gives "Great Job."; any other verdict "Incorrect.".
QString compose_answer_text(const question_record& question, verdict outcome);

}  // namespace mireltest
