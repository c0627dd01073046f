/*
 * Writes a bank_model as indented JSON: test_name, author_name, then the questions sorted by slot,
 * each with its keys in a fixed order. Missing test-level texts are written as empty strings. The
 * "complete" flag is not written.
 */
#include "bank/json/json_writer.h"

#include "bank/json/question_type.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace mireltest {

namespace {

// One JSON string, escaped as JSON escapes it.
QByteArray quoted(const QString& text) {
    // Escaping is left to Qt: the text is wrapped in a one-element compact array and the brackets
    // are cut off, so a"b becomes ["a\"b"] and then "a\"b".
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

QByteArray line_list(const QStringList& lines) {
    if (lines.isEmpty()) return "[]";
    QByteArray out = "[\n";
    for (qsizetype i = 0; i < lines.size(); ++i)
        out += "    " + quoted(lines[i]) + (i + 1 < lines.size() ? ",\n" : "\n");
    return out + "   ]";
}

QByteArray three_texts(QStringList names) {
    while (names.size() < pictures_shown) names << QString();
    QByteArray out = "[";
    for (qsizetype k = 0; k < names.size(); ++k) out += (k ? ", " : "") + quoted(names[k]);
    return out + "]";
}

QByteArray question(const bank_question& q) {
    QByteArray out = "  {\n";
    out += "   \"slot\": " + QByteArray::number(q.slot) + ",\n";
    out += "   \"question\": " + line_list(q.question) + ",\n";
    out += "   \"choices\": [";
    // A typed answer's choices are its accepted answers, unmarked.
    std::vector<bank_choice> listed = q.choices;
    // Accepted answers follow any choices, with no mark, so a typed-answer question writes them as
    // its choices.
    for (const QString& answer : q.accepted_answers) listed.push_back({answer, std::nullopt});
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const bank_choice& c = listed[k];
        out += k == 0 ? "\n" : ",\n";
        out += "    {\"text\": " + quoted(c.text);
        // An unset mark leaves out the "correct" key altogether.
        if (c.correct) out += *c.correct ? ", \"correct\": true" : ", \"correct\": false";
        out += "}";
    }
    out += listed.empty() ? "],\n" : "\n   ],\n";
    out += "   \"explanation\": " + line_list(q.explanation) + ",\n";
    out += "   \"question_type\": " + quoted(question_type_of(q.kind)) + ",\n";
    out += "   \"clue\": " + quoted(q.clue) + ",\n";
    out += "   \"answer_note\": " + quoted(q.answer_note) + ",\n";
    out += "   \"diagram_files\": " + three_texts(q.diagram_files) + ",\n";
    out += "   \"exhibit_files\": " + three_texts(q.exhibit_files) + "\n";
    return out + "  }";
}

}  // namespace

QByteArray write_json_bank(const bank_model& bank) {
    QByteArray out = "{\n \"test_name\": " + quoted(bank.test_name.value_or(QString())) + ",\n";
    out += " \"author_name\": " + quoted(bank.author_name.value_or(QString())) + ",\n";
    out += " \"questions\": [";
    std::vector<const bank_question*> in_order;
    for (const bank_question& q : bank.questions) in_order.push_back(&q);
    // stable_sort keeps questions that share a slot in the order the model holds them.
    std::stable_sort(in_order.begin(), in_order.end(),
                     [](const bank_question* a, const bank_question* b) { return a->slot < b->slot; });
    for (std::size_t k = 0; k < in_order.size(); ++k) out += (k ? ",\n" : "\n") + question(*in_order[k]);
    // An empty bank closes its list at once as "[]".
    out += in_order.empty() ? "]\n}\n" : "\n ]\n}\n";
    return out;
}

}  // namespace mireltest
