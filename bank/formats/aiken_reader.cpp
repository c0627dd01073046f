/*
 * Reads an Aiken bank line by line into the bank model. A question is one or more text lines, then
 * choices lettered from A, then an ANSWER line naming the right letter, which completes the
 * question and passes it to add_imported. One question_being_read holds the question so far, and
 * most faults reset it so reading picks up at the next question. A question still open when new
 * text follows its choices, or when the file ends, is reported and dropped.
 */
#include "bank/formats/aiken_reader.h"

#include "bank/formats/imported_question.h"

#include "bank/model/text_rules.h"

#include <QRegularExpression>

namespace mireltest {

namespace {

// Made when a file is read, not at every start of the program.
const QRegularExpression& choice_line() {
    // Matches "  B) Paris": one capital letter, then '.' or ')', with the choice text in group 2.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([A-Z])[.)]\\s*(.*)$"));
    return pattern;
}
const QRegularExpression& answer_line() {
    // Case-sensitive: "ANSWER: C " captures "C", because the lazy group leaves the trailing spaces
    // to the last \s*.
    static const QRegularExpression pattern(QStringLiteral("^\\s*ANSWER\\s*:\\s*(.*?)\\s*$"));
    return pattern;
}

struct question_being_read {
    imported_question question;
    bool open = false;
    qsizetype length = 0;  // characters of its lines so far
};

}  // namespace

bank_model read_aiken(QByteArrayView bytes) {
    bank_model bank;
    const source_text text = read_source_text(bytes);
    if (text.fault) bank.add_fault(*text.fault, not_utf8_fault());

    question_being_read now;
    auto drop_unfinished = [&] {
        if (!now.open) return;
        bank.add_fault(now.question.place, QStringLiteral("the question has no ANSWER line"));
        now = {};
    };

    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const QString& s = text.lines[i];
        if (is_whitespace_blank(s)) continue;
        // The running length bounds one question. After the fault, the loop skips forward to the
        // next ANSWER line or the file's last line, and the continue steps past it.
        if (now.length + s.size() > longest_source_text) {
            bank.add_fault(
                now.open ? now.question.place : source_place{line, 1},
                QStringLiteral("a question of more than %1 characters is not read").arg(longest_source_text));
            now = {};
            // The rest of it, to its ANSWER line, is passed over.
            while (i + 1 < text.lines.size() && !answer_line().match(text.lines[i]).hasMatch()) ++i;
            continue;
        }
        now.length += s.size();
        if (bank.reading_done()) break;

        if (const QRegularExpressionMatch answer = answer_line().match(s); answer.hasMatch()) {
            // An open question that has text but no choices is dropped here too.
            if (!now.open || now.question.choices.empty()) {
                bank.add_fault({line, 1}, QStringLiteral("an ANSWER line with no choices before it"));
                now = {};
                continue;
            }
            const QString letter = answer.captured(1);
            // Only a single letter counts: "C" gives 2, while "AB" gives -1 and a lowercase "c"
            // lands out of range.
            const qsizetype index = letter.size() == 1 ? letter[0].unicode() - u'A' : -1;
            if (index < 0 || index >= std::ssize(now.question.choices)) {
                // With three choices the message offers "A to C", and with one just "A"; columns
                // are 1-based, hence the +1.
                const QChar last = QChar(u'A' + static_cast<char16_t>(now.question.choices.size() - 1));
                bank.add_fault({line, static_cast<int>(answer.capturedStart(1) + 1)},
                               QStringLiteral("ANSWER %1 names none of the question's choices (%2)")
                                   .arg(quoted_value(letter),
                                        last == u'A' ? QStringLiteral("A") : QStringLiteral("A to ") + last));
                now = {};
                continue;
            }
            now.question.choices[static_cast<std::size_t>(index)].correct = true;
            add_imported(bank, now.question);
            now = {};
            continue;
        }

        const QRegularExpressionMatch choice = choice_line().match(s);
        // Until a question has text, a line shaped like a choice is read as question text.
        if (choice.hasMatch() && now.open && !now.question.question.isEmpty()) {
            const QChar expected = QChar(u'A' + static_cast<char16_t>(now.question.choices.size()));
            // A letter out of order is reported, but the choice is still added. So after A then C,
            // the next choice expected is "C".
            if (choice.captured(1).at(0) != expected) {
                bank.add_fault(
                    {line, static_cast<int>(choice.capturedStart(1) + 1)},
                    QStringLiteral("choice \"%1\" where choice \"%2\" was expected").arg(choice.captured(1), expected));
            }
            now.question.choices.push_back({choice.captured(2), false, {}});
            continue;
        }
        // Text lines seen before any choice are added to the question text below; only text that
        // follows choices ends the question.
        if (now.open && !now.question.choices.empty()) {
            // Text after the choices that is neither a choice nor the answer:
            // the ANSWER line is missing, and this begins the next question.
            drop_unfinished();
        }
        if (!now.open) {
            now.open = true;
            now.question.place = {line, 1};
            now.question.kind = question_kind::single_answer;
        }
        now.question.question << s;
    }
    drop_unfinished();
    return bank;
}

}  // namespace mireltest
