#include "bank/writers/held_bank.h"

#include "bank/formats/imported_question.h"
#include "bank/formats/picture_shelf.h"
#include "bank/model/text_rules.h"
#include "base/conversions.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace mireltest {

namespace {

std::vector<const bank_question*> in_slot_order(const bank_model& bank) {
    std::vector<const bank_question*> order;
    for (const bank_question& q : bank.questions) order.push_back(&q);
    std::stable_sort(order.begin(), order.end(),
                     [](const bank_question* a, const bank_question* b) { return a->slot < b->slot; });
    return order;
}

// "slot 4", "slots 4 and 9", "slots 4, 9 and 12".
QString slots_named(const QList<int>& which) {
    QStringList numbers;
    for (const int slot : which) numbers << QString::number(slot);
    if (numbers.size() == 1) return QStringLiteral("slot ") + numbers.constFirst();
    const QString last = numbers.takeLast();
    return QStringLiteral("slots ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// A text as a file of the format can hold it: UTF-8 holds no half of a
// surrogate pair, and XML none of the control characters but the tab (nor
// U+FFFE and U+FFFF). Says whether anything was left out.
bool writable(QString& text, written_format format) {
    const bool xml = format == written_format::moodle_xml || format == written_format::qti;
    bool changed = false;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
            changed = true;
        } else if (xml && ((c.unicode() < 0x20 && c != u'\t') || c.unicode() >= 0xFFFE)) {
            changed = true;
        } else {
            out += c;
        }
    }
    if (changed) text = out;
    return changed;
}

bool writable(QStringList& texts, written_format format) {
    bool changed = false;
    for (QString& text : texts) changed = writable(text, format) || changed;
    return changed;
}

// A text written as HTML reads back with every kind of blank (a tab, a
// no-break or an em space) as a plain one; the writer keeps their number.
void as_html_shows(QStringList& texts) {
    for (QString& text : texts)
        for (QChar& c : text)
            if (c.isSpace()) c = u' ';
}

// A choice is one line in every format the platforms import.
QString one_line_choice(const QString& text) { return readable_lines(text).join(u' '); }

QString without_leading_blanks(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && line.at(start).isSpace()) ++start;
    return line.mid(start);
}

// What the format's reader makes of a question's texts beyond the shared
// mapping: GIFT reads a text trimmed whole, and a right choice that must be
// written as HTML (see gift_writer.h) with its blanks gathered.
void as_gift_reads_it(bank_question& q) {
    if (!q.question.isEmpty()) q.question.first() = without_leading_blanks(q.question.first());
    if (!q.explanation.isEmpty()) q.explanation.first() = without_leading_blanks(q.explanation.first());
    for (bank_choice& c : q.choices)
        if (c.correct.value_or(false) && c.text.contains(QLatin1String("->"))) c.text = c.text.simplified();
    for (QString& answer : q.accepted_answers)
        if (answer.contains(QLatin1String("->"))) answer = answer.simplified();
}

// A question Aiken cannot hold, and why; nothing when it can.
std::optional<QString> not_in_aiken(const bank_question& q) {
    if (q.kind == question_kind::typed_answer) return QStringLiteral("Aiken holds no typed-answer question");
    if (const int right = right_count(q.choices); right > 1)
        return QStringLiteral("Aiken holds one right choice a question, and this one has %1").arg(right);
    // Its question is one line, which its reader would take for the answer.
    static const QRegularExpression answer_line(QStringLiteral("^\\s*ANSWER\\s*:"));
    if (q.question.join(u' ').contains(answer_line))
        return QStringLiteral("its text begins as an Aiken ANSWER line does");
    return std::nullopt;
}

// The files a bank names, each read once, carried within most_carried_file_bytes.
class carried_files {
public:
    explicit carried_files(const named_file_reader& read) : read_(read) {}

    // The file's bytes, counted once more against the budget; nothing when it
    // cannot be read or would pass the budget.
    const QByteArray* carry(const QString& name) {
        auto found = read_once_.find(name);
        if (found == read_once_.end()) {
            if (spent_) return nullptr;  // nothing more is read once the budget is spent
            found = read_once_.emplace(name, read_(name)).first;
        }
        if (!found->second) return nullptr;
        if (carried_ + found->second->size() > most_carried_file_bytes) {
            spent_ = true;
            found->second.reset();  // not kept: it is carried nowhere
            return nullptr;
        }
        carried_ += found->second->size();
        return &*found->second;
    }
    bool spent() const { return spent_; }

private:
    const named_file_reader& read_;
    std::map<QString, std::optional<QByteArray>> read_once_;
    qint64 carried_ = 0;
    bool spent_ = false;
};

QString budget_notice() {
    return QStringLiteral("the files the bank carries would pass %1; those past it are not written")
        .arg(size_text(most_carried_file_bytes));
}

held_bank hold_as_is(const bank_model& bank, const named_file_reader& read_file) {
    held_bank held;
    held.bank = bank;
    std::vector<bank_question> ordered;
    for (const bank_question* q : in_slot_order(bank)) ordered.push_back(*q);
    held.bank.questions = std::move(ordered);
    QList<int> missing;
    carried_files files(read_file);
    for (const bank_question& q : held.bank.questions) {
        bool found_all = true;
        for (const QString& name : q.diagram_files + q.exhibit_files) {
            if (name.isEmpty() || held.files.count(name)) continue;
            if (const QByteArray* bytes = files.carry(name))
                held.files[name] = *bytes;
            else
                found_all = false;
        }
        if (!found_all) missing << q.slot;
    }
    if (files.spent()) held.notices << budget_notice();
    if (!missing.isEmpty())
        held.notices << QStringLiteral("the files %1 named are not beside the bank and are not written")
                            .arg(slots_named(missing));
    return held;
}

}  // namespace

held_bank hold_in(written_format format, const bank_model& bank, const named_file_reader& read_file,
                  bool skip_unsupported) {
    if (format == written_format::json) return hold_as_is(bank, read_file);

    const QString title = written_format_title(format);
    const bool aiken = format == written_format::aiken;
    const bool pictures_held = format == written_format::moodle_xml || format == written_format::qti;
    held_bank held;
    if (!aiken && bank.test_name) {
        QString written_name = *bank.test_name;
        writable(written_name, format);
        // A QTI test's title is read with its blanks gathered; the others name the test by a category.
        const QString name =
            format == written_format::qti ? written_name.simplified() : category_name(category_path(written_name));
        if (!name.isEmpty()) held.bank.test_name = name;
    }
    held.bank.author_name = QString();

    picture_shelf shelf;  // the names a reader of the written file gives its pictures
    carried_files files(read_file);
    QList<int> pictures_left, exhibits_left, clues_left, explanations_left, lines_joined, pictures_missing,
        characters_left;
    for (const bank_question* q : in_slot_order(bank)) {
        std::optional<QString> why = aiken ? not_in_aiken(*q) : std::nullopt;
        // The JSON form takes a question of one choice; the platforms want two.
        if (!why && asks_choices(q->kind) && std::ssize(q->choices) < fewest_imported_choices)
            why = QStringLiteral("%1 holds a question of %2 choices at least, and this one has %3")
                      .arg(title)
                      .arg(fewest_imported_choices)
                      .arg(q->choices.size());
        if (why) {
            if (skip_unsupported)
                held.notices << QStringLiteral("slot %1 is left out: %2").arg(q->slot).arg(*why);
            else
                held.refusals << QStringLiteral("slot %1: %2").arg(q->slot).arg(*why);
            continue;
        }
        const int right = right_count(q->choices);
        imported_question shape;
        shape.kind = q->kind == question_kind::single_answer && right > 1 ? question_kind::multi_answer : q->kind;
        if (aiken && shape.kind == question_kind::multi_answer) shape.kind = question_kind::single_answer;
        shape.question = q->question;
        if (aiken && q->question.size() > 1) {
            shape.question = QStringList{q->question.join(u' ')};
            lines_joined << q->slot;
        }
        if (!aiken) shape.explanation = q->explanation;
        if (aiken && !q->explanation.isEmpty()) explanations_left << q->slot;
        for (const bank_choice& c : q->choices)
            shape.choices.push_back({one_line_choice(c.text), c.correct.value_or(false), {}});
        for (const QString& answer : q->accepted_answers) shape.choices.push_back({one_line_choice(answer), true, {}});
        bool changed = writable(shape.question, format);
        changed = writable(shape.explanation, format) || changed;
        for (imported_choice& c : shape.choices) changed = writable(c.text, format) || changed;
        if (changed) characters_left << q->slot;
        if (format == written_format::moodle_xml || format == written_format::qti) {
            as_html_shows(shape.question);
            as_html_shows(shape.explanation);
            for (imported_choice& c : shape.choices) {
                QStringList text{c.text};
                // Moodle compares a typed answer as written; QTI keeps it in an
                // attribute too, whose blanks read as plain ones.
                if (q->kind != question_kind::typed_answer || format == written_format::qti) as_html_shows(text);
                c.text = text.constFirst();
            }
        }

        bool picture_left = false;
        for (const QString& name : q->diagram_files) {
            if (name.isEmpty()) continue;
            if (!pictures_held) {
                picture_left = true;
                continue;
            }
            const QByteArray* bytes = files.carry(name);
            if (!bytes || !is_picture(*bytes, name)) {
                pictures_missing << q->slot;
                continue;
            }
            const QString held_name = shelf.put(name, *bytes);
            shape.pictures << held_name;
            held.files[held_name] = *bytes;
        }
        if (picture_left) pictures_left << q->slot;
        if (std::any_of(q->exhibit_files.begin(), q->exhibit_files.end(),
                        [](const QString& name) { return !name.isEmpty(); }))
            exhibits_left << q->slot;
        if (!q->clue.isEmpty() || !q->answer_note.isEmpty()) clues_left << q->slot;

        add_imported(held.bank, shape);
        if (format == written_format::gift) as_gift_reads_it(held.bank.questions.back());
    }

    if (bank.author_name && !bank.author_name->isEmpty())
        held.notices
            << QStringLiteral("%1 holds no author: %2 is not written").arg(title, quoted_value(*bank.author_name));
    if (aiken && bank.test_name)
        held.notices << QStringLiteral("Aiken holds no test name: the test is named after the file it is read from");
    if (!pictures_left.isEmpty())
        held.notices << QStringLiteral("%1 holds no pictures: the diagrams of %2 are not written")
                            .arg(title, slots_named(pictures_left));
    if (files.spent()) held.notices << budget_notice();
    if (!pictures_missing.isEmpty())
        held.notices << QStringLiteral("the diagrams of %1 are not pictures beside the bank and are not written")
                            .arg(slots_named(pictures_missing));
    if (!exhibits_left.isEmpty())
        held.notices << QStringLiteral("%1 holds no exhibits: the exhibits of %2 are not written")
                            .arg(title, slots_named(exhibits_left));
    if (!clues_left.isEmpty())
        held.notices
            << QStringLiteral("%1 holds no clues: the clues of %2 are not written").arg(title, slots_named(clues_left));
    if (!explanations_left.isEmpty())
        held.notices << QStringLiteral("Aiken holds no explanations: the explanations of %1 are not written")
                            .arg(slots_named(explanations_left));
    if (!characters_left.isEmpty())
        held.notices << QStringLiteral(
                            "%1 cannot hold some characters of %2 (control characters, or half a "
                            "surrogate pair): they are not written")
                            .arg(title, slots_named(characters_left));
    if (std::ssize(held.bank.questions) < smallest_own_bank)
        held.notices << QStringLiteral("the bank written holds %1; this program takes a bank of %2")
                            .arg(held.bank.questions.size() == 1
                                     ? QStringLiteral("1 question")
                                     : QStringLiteral("%1 questions").arg(held.bank.questions.size()),
                                 own_bank_sizes());
    if (!lines_joined.isEmpty())
        held.notices << QStringLiteral("Aiken holds a question on one line: the lines of %1 are joined")
                            .arg(slots_named(lines_joined));
    return held;
}

}  // namespace mireltest
