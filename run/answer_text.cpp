#include "run/answer_text.h"

namespace mireltest {

namespace {

const QString line_break = QStringLiteral("\r\n");

QChar letter_of(int k) { return QChar(u'A' + (k - 1)); }

}  // namespace

QString compose_answer_text(const question_record& question, verdict outcome) {
    const bool typed = is_typed_answer(question.question_type);
    QString text = outcome == verdict::right
                       ? QStringLiteral("Great Job.") + line_break + QStringLiteral("The answer(s): ")
                       : QStringLiteral("Incorrect.") + line_break + QStringLiteral("The correct answer(s): ");
    if (typed) {
        text += question.choice_text[1];
    } else {
        for (int k = 1; k <= 6; ++k)
            if (question.choice_correct[k] == 1) text += u' ' + letter_of(k);
    }
    text += line_break + line_break + question.question_text;
    if (!typed) {
        for (int k = 1; k <= 6; ++k)
            if (!is_blank(question.choice_text[k]))
                text += line_break + letter_of(k) + QStringLiteral(".)  ") + question.choice_text[k];
    }
    text += line_break + line_break + question.explanation;
    text += line_break + question.answer_note;
    return text;
}

}  // namespace mireltest
