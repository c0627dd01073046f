/*
 * Builds a bank's one-line account. Each question falls into exactly one of four counts, and kinds
 * with none are left out of the list. The total is then split evenly into quiz_count quizzes, and
 * the remainder is reported as never asked.
 */
#include "bank/bank_summary.h"

#include "bank/model/text_rules.h"

#include <QStringList>

namespace mireltest {

namespace {

// Only exactly 1 takes the singular word, so 0 reads "0 questions".
QString counted(qsizetype n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

QString bank_summary(const bank_model& bank) {
    int one = 0, multiple = 0, true_false = 0, typed = 0;
    for (const bank_question& q : bank.questions) {
        // The kind is tested first, so only choice questions reach right_count: more than one
        // right choice makes a multiple-answer question, one or none a one-answer question.
        if (q.kind == question_kind::typed_answer)
            ++typed;
        else if (q.kind == question_kind::true_false)
            ++true_false;
        else if (right_count(q.choices) > 1)
            ++multiple;
        else
            ++one;
    }
    QStringList kinds;
    if (one) kinds << QStringLiteral("%1 one-answer").arg(one);
    if (multiple) kinds << QStringLiteral("%1 multiple-answer").arg(multiple);
    if (true_false) kinds << QStringLiteral("%1 true/false").arg(true_false);
    if (typed) kinds << QStringLiteral("%1 typed-answer").arg(typed);
    const qsizetype total = std::ssize(bank.questions);
    // Integer division: if quiz_count were 4, 14 questions would give quizzes of 3, with 14 % 4 =
    // 2 never asked.
    const qsizetype per_quiz = total / quiz_count;
    const qsizetype never_asked = total % quiz_count;
    QString text = counted(total, "question", "questions") + QStringLiteral(": ") + kinds.join(QStringLiteral(", ")) +
                   QStringLiteral("; %1 quizzes of ").arg(number_word(quiz_count)) +
                   counted(per_quiz, "question", "questions");
    if (never_asked == 1) text += QStringLiteral(" (the last question is never asked)");
    if (never_asked > 1) text += QStringLiteral(" (the last %1 questions are never asked)").arg(never_asked);
    return text;
}

}  // namespace mireltest
