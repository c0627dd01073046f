#include "support/sample_bank.h"

#include <QJsonArray>

namespace mireltest::testing {

QJsonObject sample_question(int slot) {
    QJsonArray choices;
    for (const char* text : {"16", "32", "48", "64", "128"})
        choices.append(QJsonObject{{QStringLiteral("text"), QLatin1String(text)},
                                   {QStringLiteral("correct"), QLatin1String(text) == QLatin1String("32")}});
    return QJsonObject{
        {QStringLiteral("slot"), slot},
        {QStringLiteral("question"), QJsonArray{QStringLiteral("How many bits long is an IPv4 address?")}},
        {QStringLiteral("choices"), choices},
        {QStringLiteral("explanation"),
         QJsonArray{QStringLiteral("An IPv4 address is 32 bits long, written as four 8-bit decimal numbers.")}},
        {QStringLiteral("question_type"), QStringLiteral("single_answer")},
        {QStringLiteral("clue"), QString()},
        {QStringLiteral("answer_note"), QString()},
        {QStringLiteral("diagram_files"), QJsonArray{QString(), QString(), QString()}},
        {QStringLiteral("exhibit_files"), QJsonArray{QString(), QString(), QString()}},
    };
}

QJsonObject sample_bank(int questions) {
    QJsonArray list;
    for (int slot = 1; slot <= questions; ++slot) list.append(sample_question(slot));
    return QJsonObject{{QStringLiteral("test_name"), QStringLiteral("Sample Bank 1.0")},
                       {QStringLiteral("author_name"), QStringLiteral("tests@example.org")},
                       {QStringLiteral("questions"), list}};
}

void set_question_field(QJsonObject& bank, int index, const char* key, const QJsonValue& value) {
    QJsonArray list = bank.value(QLatin1String("questions")).toArray();
    QJsonObject question = list.at(index).toObject();
    question.insert(QLatin1String(key), value);
    list.replace(index, question);
    bank.insert(QLatin1String("questions"), list);
}

}  // namespace mireltest::testing
