#pragma once
// Bank JSON for the tests of the bank checker and the start-up: a question
// that every rule set accepts (five choices, one correct), and banks of it.
// A test changes one thing to make one fault.

#include <QJsonObject>
#include <QJsonValue>

namespace mireltest::testing {

QJsonObject sample_question(int slot);
// Questions in slots 1 to `questions`.
QJsonObject sample_bank(int questions);
// Sets one field of question `index` (0 upward).
void set_question_field(QJsonObject& bank, int index, const char* key, const QJsonValue& value);

}  // namespace mireltest::testing
