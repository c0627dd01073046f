#pragma once
// The text of the answer window: the verdict lines, the correct letters (or
// the first accepted typed answer), the question with its choices as the user
// saw them, the explanation and the note.

#include "bank/question_record.h"

#include <QString>

#include <cstdint>

namespace mireltest {

// `outcome` 1 gives "Great Job."; any other value "Incorrect.".
QString compose_answer_text(const question_record& question, std::int16_t outcome);

}  // namespace mireltest
