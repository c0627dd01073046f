#include "bank/model/question_kind.h"

namespace mireltest {

// Upper-cased first, then cut: upper-casing can lengthen a text ("ß" -> "SS").
bool is_typed_answer(const QString& question_type) { return question_type.toUpper().left(4) == QLatin1String("FILL"); }

}  // namespace mireltest
