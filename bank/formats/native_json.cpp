/*
 * Builds the native JSON text of a bank draft by hand, so its keys come in a fixed order with a
 * fixed indent, while every string is escaped by QJsonDocument through quoted. to_native_json
 * walks the draft's questions in order and numbers them as slots from 1. For each it pushes the
 * question's source line to places, so places runs in step with the JSON list. A question with
 * more pictures than the three diagram slots keeps the first three and leaves a fault.
 * with_choose_count adds the number to pick to a multi-answer question's text.
 */
#include "bank/formats/native_json.h"

#include "bank/formats/source_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace mireltest {

namespace {

// One JSON string, escaped as JSON escapes it.
QByteArray quoted(const QString& text) {
    // The compact form of a one-element array is ["..."]; dropping its first and last byte leaves
    // the escaped string with its quotes, so a"b gives "a\"b".
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// Each text of a list as a person reads it, the lines one after another.
QStringList lines_of(const QStringList& texts) {
    QStringList out;
    for (const QString& text : texts) out << readable_lines(text);
    return out;
}

// An empty list stays "[]" on one line; otherwise each line sits on its own row one space past the
// indent, a comma after all but the last, and the closing bracket is at the indent.
QByteArray line_list(const QStringList& lines, const char* indent) {
    if (lines.isEmpty()) return "[]";
    QByteArray out = "[\n";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += indent;
        out += " " + quoted(lines[i]);
        out += i + 1 < lines.size() ? ",\n" : "\n";
    }
    return out + indent + "]";
}

// A true/false question is written as single_answer, and so is any kind the switch does not name,
// since every case that breaks reaches the last return.
const char* type_of(draft_kind kind) {
    switch (kind) {
        case draft_kind::multi_answer:
            return "multi_answer";
        case draft_kind::typed_answer:
            return "fill_in";
        case draft_kind::single_answer:
        case draft_kind::true_false:
            break;
    }
    return "single_answer";
}

// The general feedback, then what the file says to one who picks each
// choice, named by its text: the choices may be shuffled, so a letter would
// not stay true.
QStringList explanation_of(const draft_question& q) {
    // Choices whose feedback is blank after trimming add nothing; one with text "Paris" and
    // feedback "the capital" adds the line "Paris: the capital".
    QStringList lines = q.explanation_lines;
    for (const draft_choice& c : q.choices)
        if (!c.feedback.trimmed().isEmpty()) lines << c.text.trimmed() + QStringLiteral(": ") + c.feedback.trimmed();
    return lines_of(lines);
}

// Matches the three quoted entries written for diagram_files.
constexpr int pictures_shown = 3;

}  // namespace

QStringList with_choose_count(QStringList lines, int correct) {
    static const char* const words[] = {"zero", "one", "two", "three", "four", "five", "six"};
    // The count indexes the words, so only 1 to 6 gain a sentence; 0, 7 or more, or a question
    // with no text, come back unchanged.
    if (lines.isEmpty() || correct < 1 || correct > 6) return lines;
    const QString word = QLatin1String(words[correct]);
    // Matches either the word or the digit, case-insensitively and as whole words, so "choose 2"
    // or "Choose two" both stop the addition. The lines are joined with spaces first, so the
    // phrase still matches when it is split across two lines.
    const QRegularExpression asked(QStringLiteral("\\bchoose\\s+(%1|%2)\\b").arg(word).arg(correct),
                                   QRegularExpression::CaseInsensitiveOption);
    if (lines.join(u' ').contains(asked)) return lines;
    QString& last = lines.last();
    // With two right choices, ["Which are prime?"] becomes ["Which are prime? Choose two."].
    last += QStringLiteral(" Choose ") + word + u'.';
    return lines;
}

native_bank to_native_json(const bank_draft& draft, const QString& fallback_name) {
    native_bank out;
    // The draft's name is used trimmed; only a blank one gives way to the fallback.
    const QString test_name = draft.test_name.trimmed().isEmpty() ? fallback_name : draft.test_name.trimmed();
    QByteArray json = "{\n \"test_name\": " + quoted(test_name) + ",\n \"author_name\": \"\",\n \"questions\": [";
    int slot = 0;
    for (const draft_question& q : draft.questions) {
        ++slot;
        // One place per question, pushed before its JSON, so the nth place belongs to slot n.
        out.places.push_back({q.place.line, 0});  // a question is named by its line
        QStringList question = lines_of(q.question_lines);
        int correct = 0;
        // Counts every choice flagged correct, whatever the kind; only a multi-answer question
        // uses the count.
        for (const draft_choice& c : q.choices) correct += c.correct ? 1 : 0;
        if (q.kind == draft_kind::multi_answer) question = with_choose_count(question, correct);

        // A comma goes before every question after the first.
        json += slot > 1 ? ",\n  {\n" : "\n  {\n";
        json += "   \"slot\": " + QByteArray::number(slot) + ",\n";
        json += "   \"question\": " + line_list(question, "   ") + ",\n";
        json += "   \"choices\": [";
        for (std::size_t k = 0; k < q.choices.size(); ++k) {
            const draft_choice& c = q.choices[k];
            json += k == 0 ? "\n" : ",\n";
            json += "    {\"text\": " + quoted(c.text.trimmed());
            // A typed answer's choices are its accepted answers: no flag.
            if (q.kind != draft_kind::typed_answer) json += c.correct ? ", \"correct\": true" : ", \"correct\": false";
            json += "}";
        }
        // A question without choices gets "[]" on the line where the list opened.
        json += q.choices.empty() ? "],\n" : "\n   ],\n";
        json += "   \"explanation\": " + line_list(explanation_of(q), "   ") + ",\n";
        json += R"(   "question_type": ")" + QByteArray(type_of(q.kind)) + R"(",)" + '\n';
        json += R"(   "clue": "",)"
                "\n"
                R"(   "answer_note": "",)"
                "\n";
        QStringList diagrams = q.picture_names;
        // The fault names the slot and the count, and only the first three pictures are written.
        if (diagrams.size() > pictures_shown) {
            out.faults.push_back({{q.place.line, 0},
                                  QStringLiteral("slot %1: holds %2 pictures; a question shows at most %3")
                                      .arg(slot)
                                      .arg(diagrams.size())
                                      .arg(pictures_shown)});
            diagrams = diagrams.mid(0, pictures_shown);
        }
        while (diagrams.size() < pictures_shown) diagrams << QString();
        json += "   \"diagram_files\": [" + quoted(diagrams[0]) + ", " + quoted(diagrams[1]) + ", " +
                quoted(diagrams[2]) + "],\n";
        json += "   \"exhibit_files\": [\"\", \"\", \"\"]\n  }";
    }
    // An empty draft closes as "questions": [] with no line break inside the brackets.
    json += draft.questions.empty() ? "]\n}\n" : "\n ]\n}\n";
    out.json = std::move(json);
    return out;
}

}  // namespace mireltest
