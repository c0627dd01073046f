#include "bank/formats/imported_question.h"

#include "bank/model/text_rules.h"

#include <QRegularExpression>

namespace mireltest {

namespace {

// A byte-order mark inside a text (files joined together leave them) shows
// nothing, and the JSON form cannot keep one: Qt's JSON reader drops it.
// So a text means the same in every form.
QString without_marks(QString text) { return text.remove(QChar(QChar::ByteOrderMark)); }

// Each text of a list as a person reads it, the lines one after another.
QStringList lines_of(const QStringList& texts) {
    QStringList out;
    for (const QString& text : texts) out << readable_lines(without_marks(text));
    return out;
}

}  // namespace

std::vector<imported_choice> true_false_choices() {
    return {{QStringLiteral("True"), false, {}}, {QStringLiteral("False"), false, {}}};
}

void as_true_false(imported_question& question) {
    if (question.choices.size() != 2) return;
    const auto said = [&](std::size_t k) { return question.choices[k].text.trimmed().toCaseFolded(); };
    const bool true_first = said(0) == u"true" && said(1) == u"false";
    if (!true_first && !(said(0) == u"false" && said(1) == u"true")) return;
    std::vector<imported_choice> named = true_false_choices();
    for (std::size_t k = 0; k < 2; ++k) {
        imported_choice& into = named[(k == 0) == true_first ? 0 : 1];
        into.correct = question.choices[k].correct;
        into.feedback = question.choices[k].feedback;
    }
    question.choices = std::move(named);
    question.kind = question_kind::true_false;
}

QStringList with_choose_count(QStringList lines, int correct) {
    if (lines.isEmpty() || correct < 1 || correct > most_choices) return lines;
    const QString word = number_word(correct);
    // "Choose two", "Select 2", "Which two of these ...": the number said after a word that asks for it.
    const QRegularExpression asked(
        QStringLiteral("\\b(choose|select|pick|mark|tick|name|give|which)\\s+(%1|%2)\\b").arg(word).arg(correct),
        QRegularExpression::CaseInsensitiveOption);
    if (lines.join(u' ').contains(asked)) return lines;
    QString& last = lines.last();
    last += QStringLiteral(" Choose ") + word + u'.';
    return lines;
}

void add_imported(bank_model& bank, const imported_question& imported) {
    bank.imported = true;
    bank_question q;
    q.place = imported.place;
    q.slot = static_cast<int>(bank.questions.size()) + 1;
    q.kind = imported.kind;
    QStringList explanation = imported.explanation;
    for (const imported_choice& c : imported.choices) {
        const QString text = without_marks(c.text).trimmed();
        if (q.kind == question_kind::typed_answer)
            q.accepted_answers << text;
        else
            q.choices.push_back({text, c.correct});
        if (!is_whitespace_blank(c.feedback)) explanation << text + QStringLiteral(": ") + c.feedback.trimmed();
    }
    // A one-answer question of the choices True and False is a true/false
    // question in every format that has one.
    if (q.kind == question_kind::single_answer && are_true_false(q.choices)) q.kind = question_kind::true_false;
    q.question = lines_of(imported.question);
    if (q.kind == question_kind::multi_answer) q.question = with_choose_count(q.question, right_count(q.choices));
    q.explanation = lines_of(explanation);
    q.diagram_files = imported.pictures;
    q.form_faulty = imported.form_faulty;
    bank.questions.push_back(std::move(q));
}

}  // namespace mireltest
