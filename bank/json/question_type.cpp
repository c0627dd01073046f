/*
 * Turns a type text into a kind and back again. The round trip keeps every kind: true/false is
 * written as "single_answer" and is found again from its two choices.
 */
#include "bank/json/question_type.h"

namespace mireltest {

question_kind kind_of_question_type(const QString& question_type, const std::vector<bank_choice>& choices) {
    if (is_typed_answer(question_type)) return question_kind::typed_answer;
    if (question_type == QLatin1String("multi_answer")) return question_kind::multi_answer;
    // Any other text, "single_answer" or not, is a one-answer kind, and the choices "True" and
    // "False" make it true/false.
    return are_true_false(choices) ? question_kind::true_false : question_kind::single_answer;
}

QString question_type_of(question_kind kind) {
    switch (kind) {
        case question_kind::multi_answer:
            return QStringLiteral("multi_answer");
        case question_kind::typed_answer:
            return QStringLiteral("fill_in");
        case question_kind::single_answer:
        case question_kind::true_false:
            break;
    }
    return QStringLiteral("single_answer");
}

}  // namespace mireltest
