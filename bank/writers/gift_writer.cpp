#include "bank/writers/gift_writer.h"

#include "bank/model/text_rules.h"

#include <QStringList>

namespace mireltest {

namespace {

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (QStringView(u"~=#{}:\\").contains(c)) out += u'\\';
        out += c;
    }
    return out;
}

// A text's lines, on one line of the file.
QString escaped_lines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out << escaped(line);
    return out.join(QStringLiteral("\\n"));
}

// A text of an answer or of the feedback: a "[" or "%" at its start would
// read as a format or a weight, so such a text says its format first.
QString answer_text(const QString& text) {
    const QString written = escaped(text);
    return text.startsWith(u'[') || text.startsWith(u'%') ? QStringLiteral("[plain]") + written : written;
}

QString as_html(const QString& text) { return QStringLiteral("[html]") + escaped(text.toHtmlEscaped()); }

// A right answer is never taken for one side of a matching pair.
QString right_answer_text(const QString& text) {
    return text.contains(QLatin1String("->")) ? as_html(text) : answer_text(text);
}

// Moodle's grades: a right choice of several earns an equal share of 100.
QString share_of(int right) {
    switch (right) {
        case 3:
            return QStringLiteral("33.33333");
        case 6:
            return QStringLiteral("16.66667");
        default:
            return QString::number(100 / std::max(right, 1));
    }
}

QString answers(const bank_question& q) {
    QString out;
    switch (q.kind) {
        case question_kind::true_false:
            return q.choices.at(0).correct.value_or(false) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case question_kind::typed_answer:
            for (const QString& answer : q.accepted_answers) out += QStringLiteral("\n\t=") + right_answer_text(answer);
            return out;
        case question_kind::single_answer:
            for (const bank_choice& c : q.choices)
                out += (c.correct.value_or(false) ? QStringLiteral("\n\t=") : QStringLiteral("\n\t~")) +
                       (c.correct.value_or(false) ? right_answer_text(c.text) : answer_text(c.text));
            return out;
        case question_kind::multi_answer:
            break;
    }
    // Weighed, with no = answer: a question of several right answers.
    const QString right_share = share_of(right_count(q.choices));
    for (const bank_choice& c : q.choices) {
        if (c.correct.value_or(false))
            out += QStringLiteral("\n\t~%") + right_share + u'%' + right_answer_text(c.text);
        else
            out += QStringLiteral("\n\t~%-100%") + answer_text(c.text);
    }
    return out;
}

}  // namespace

QByteArray write_gift(const bank_model& bank) {
    QString out;
    if (bank.test_name) out += QStringLiteral("$CATEGORY: ") + category_path(*bank.test_name) + QStringLiteral("\n\n");
    for (const bank_question& q : bank.questions) {
        out += QStringLiteral("::Question %1::[plain]").arg(q.slot) + escaped_lines(q.question) + u'{' + answers(q);
        if (!q.explanation.isEmpty()) {
            const QString first = q.explanation.constFirst();
            out += QStringLiteral("\n\t####") + (first.startsWith(u'[') ? QStringLiteral("[plain]") : QString()) +
                   escaped_lines(q.explanation);
        }
        out += QStringLiteral("\n}\n\n");
    }
    return out.toUtf8();
}

}  // namespace mireltest
