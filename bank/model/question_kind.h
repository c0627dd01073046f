#pragma once
// What kind of question a record is. Shared by the program and the bank
// checker, which lets a typed-answer record list accepted answers instead of
// choices marked correct.

#include <QString>

namespace mireltest {

// Typed-answer test: the first four characters of the kind, upper-cased,
// are "FILL".
bool is_typed_answer(const QString& question_type);

}  // namespace mireltest
