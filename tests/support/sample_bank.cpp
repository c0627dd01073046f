#include "support/sample_bank.h"

#include <QJsonArray>

namespace mireltest::testing {

QJsonObject sample_question(int slot) {
    QJsonArray choices;
    for (const char* text : {"16", "32", "48", "64", "128"})
        choices.append(QJsonObject{{"text", text}, {"correct", QLatin1String(text) == QLatin1String("32")}});
    return QJsonObject{
        {"slot", slot},
        {"question", QJsonArray{"How many bits long is an IPv4 address?"}},
        {"choices", choices},
        {"explanation", QJsonArray{"An IPv4 address is 32 bits long, written as four 8-bit decimal numbers."}},
        {"question_type", "single_answer"},
        {"clue", ""},
        {"answer_note", ""},
        {"diagram_files", QJsonArray{"", "", ""}},
        {"exhibit_files", QJsonArray{"", "", ""}},
    };
}

QJsonObject sample_bank(int questions) {
    QJsonArray list;
    for (int slot = 1; slot <= questions; ++slot) list.append(sample_question(slot));
    return QJsonObject{{"test_name", "Sample Bank 1.0"}, {"author_name", "tests@example.org"}, {"questions", list}};
}

void set_question_field(QJsonObject& bank, int index, const char* key, const QJsonValue& value) {
    QJsonArray list = bank.value(QLatin1String("questions")).toArray();
    QJsonObject question = list.at(index).toObject();
    question.insert(QLatin1String(key), value);
    list.replace(index, question);
    bank.insert(QLatin1String("questions"), list);
}

}  // namespace mireltest::testing
