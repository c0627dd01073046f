#pragma once
// The text of the answer window: the verdict lines, the correct letters (or
// the first accepted typed answer), the question with its choices as the user
// saw them, the explanation and the note.

#include "context/quiz_run.h"

#include <QString>

namespace mireltest {

// outcome::right gives "Great Job."; any other verdict "Incorrect.".
QString compose_answer_text(const run_position& position, outcome verdict);

}  // namespace mireltest
