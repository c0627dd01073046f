/*
 * Builds the answer window's text line by line with CRLF breaks. The order is the verdict, the
 * correct letters or typed answer, a blank line, the question and its lettered choices in the
 * order shown, a blank line, the explanation, and the note.
 */
#include "run/answer_text.h"

#include "bank/model/text_rules.h"

namespace mireltest {

namespace {

const QString line_break = QStringLiteral("\r\n");

// Index 0 gives 'A', 5 gives 'F'.
QChar letter_of(std::size_t k) { return {static_cast<char16_t>(u'A' + k)}; }

}  // namespace

QString compose_answer_text(const run_position& position, outcome verdict) {
    const bank_question& question = *position.question;
    const bool typed = !asks_choices(question.kind);
    const std::vector<bank_choice> choices = shown_choices(position);
    QString text = verdict == outcome::right
                       ? QStringLiteral("Great Job.") + line_break + QStringLiteral("The answer(s): ")
                       : QStringLiteral("Incorrect.") + line_break + QStringLiteral("The correct answer(s): ");
    if (typed) {
        // value(0) gives an empty string when no answer is accepted.
        text += shown_answers(position).value(0);
    } else {
        for (std::size_t k = 0; k < choices.size(); ++k)
            if (choices[k].correct.value_or(false)) text += u' ' + letter_of(k);
    }
    text += line_break + line_break + joined_lines(question.question);
    for (std::size_t k = 0; k < choices.size(); ++k)
        text += line_break + letter_of(k) + QStringLiteral(".)  ") + choices[k].text;
    text += line_break + line_break + joined_lines(question.explanation);
    text += line_break + question.answer_note;
    return text;
}

}  // namespace mireltest
