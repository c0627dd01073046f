#include "bank/checker/bank_checker.h"

#include "bank/model/text_rules.h"
#include "base/file_names.h"

#include <QDir>

#include <algorithm>
#include <set>

namespace mireltest {

namespace {

QString choices_wanted(int fewest) {
    return number_word(fewest) + (fewest == most_choices - 1 ? QStringLiteral(" or ") : QStringLiteral(" to ")) +
           number_word(most_choices);
}

QString questions(qsizetype count) {
    if (count == 0) return QStringLiteral("no questions");
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

class checker {
public:
    checker(const bank_rules& rules, const QString& name, const QString& folder)
        : rules_(rules), name_(name), folder_(folder) {}

    QStringList check(const bank_model& bank);

private:
    void fault(const QString& where, const QString& what);
    void test_level(const bank_model& bank);
    void question(const bank_question& q, const QString& where);
    void text(const QString& text, const QString& what, const QString& where);
    void lines(const QStringList& lines, const char* key, const QString& where, bool may_be_empty);
    void file_names(const QStringList& names, const char* key, const QString& where);
    void choices(const bank_question& q, const QString& where);

    const bank_rules& rules_;
    const QString& name_;
    const QString& folder_;
    fault_list<QString> faults_;
    bool imported_ = false;
};

void checker::fault(const QString& where, const QString& what) { faults_.add(where + QStringLiteral(": ") + what); }

QStringList checker::check(const bank_model& bank) {
    imported_ = bank.imported;
    faults_.add_all(bank.faults, [&](const bank_fault& f) -> QString {
        return located(name_, f.place) + QStringLiteral(": ") + f.what;
    });
    test_level(bank);

    const qsizetype given = std::ssize(bank.questions);
    const bool sized = !bank.unreadable && rules_.own_file;
    // A bank of the wrong size is told so, and its questions are still
    // checked one by one, so one run lists every fault; only the faults of
    // slots, which follow from the size, are left unsaid.
    const bool wrong_size = sized && (bank.cut_short || given < smallest_own_bank || given > largest_own_bank);
    if (wrong_size) {
        fault(name_, QStringLiteral("holds %1; a bank holds %2")
                         .arg(bank.cut_short ? QStringLiteral("more than %1 questions").arg(largest_own_bank)
                                             : questions(given),
                              own_bank_sizes()));
    }
    std::set<int> taken;  // the slots given
    int place = 0;
    for (const bank_question& q : bank.questions) {
        ++place;
        // Faults in this question name the line it begins on.
        const QString at = located(name_, q.place.line_only());
        if (q.slot_unread) continue;  // its reader said what is wrong
        if (q.slot < 1 || q.slot > rules_.last_slot) {
            if (!wrong_size) {
                fault(at, QStringLiteral("question %1: slot %2 is outside 1 to %3")
                              .arg(place)
                              .arg(q.slot)
                              .arg(rules_.last_slot));
            }
            continue;
        }
        if (taken.count(q.slot)) {
            fault(at, QStringLiteral("slot %1 is given twice").arg(q.slot));
            continue;
        }
        // A slot given with faults counts as given: its faults say what is wrong.
        taken.insert(q.slot);
        if (!q.form_faulty) question(q, at + QStringLiteral(": slot ") + QString::number(q.slot));
    }
    if (!wrong_size) {
        if (rules_.own_file)
            for (const int slot : taken)
                if (slot > given)
                    fault(name_, QStringLiteral("slot %1 lies past slot %2: %3 fill slots 1 to %2 without gaps")
                                     .arg(slot)
                                     .arg(given)
                                     .arg(questions(given)));
        const qsizetype last = bank.unreadable ? 0 : rules_.own_file ? given : bank.complete ? rules_.last_slot : 0;
        for (int s = 1; s <= last; ++s)
            if (!taken.count(s)) fault(name_, QStringLiteral("slot %1 is missing").arg(s));
    }
    QStringList listed(faults_.begin(), faults_.end());
    if (faults_.cut()) listed << QStringLiteral("(and more faults, not listed)");
    return listed;
}

void checker::test_level(const bank_model& bank) {
    if (bank.test_name) {
        text(*bank.test_name, QStringLiteral("\"test_name\""), name_);
        // The test name fills a one-line box and the window caption.
        if (is_whitespace_blank(*bank.test_name) || bank.test_name->contains(u'\r') || bank.test_name->contains(u'\n'))
            fault(name_, QStringLiteral("\"test_name\" must be one line of text"));
    }
    if (bank.author_name) text(*bank.author_name, QStringLiteral("\"author_name\""), name_);
    // A file that could not be read says so; that its names are missing follows.
    if (!bank.unreadable && (!bank.test_name || !bank.author_name))
        fault(name_, QStringLiteral("test_name and author_name must be given"));
}

void checker::text(const QString& text, const QString& what, const QString& where) {
    // A NUL ends the text wherever Qt hands it on as a C string (a window caption).
    if (text.contains(QChar(0))) fault(where, QStringLiteral("%1 holds a NUL character").arg(what));
    if (text.size() > longest_bank_text)
        fault(where, QStringLiteral("%1 is %2 characters long; a text may have at most %3")
                         .arg(what)
                         .arg(text.size())
                         .arg(longest_bank_text));
}

// Lines joined by CR LF in the slot: no line may be empty or hold a line
// break, so the text has no empty line and ends without a line break.
void checker::lines(const QStringList& lines, const char* key, const QString& where, bool may_be_empty) {
    const QString quoted_key = u'"' + QLatin1String(key) + u'"';
    if (lines.isEmpty()) {
        if (!may_be_empty) fault(where, QStringLiteral("%1 must be a non-empty list of lines").arg(quoted_key));
        return;
    }
    for (qsizetype n = 1; n <= lines.size(); ++n) {
        const QString& s = lines[n - 1];
        if (is_whitespace_blank(s)) fault(where, QStringLiteral("%1 line %2 is empty").arg(QLatin1String(key)).arg(n));
        if (s.contains(u'\r') || s.contains(u'\n'))
            fault(where, QStringLiteral("%1 line %2 holds a line break").arg(QLatin1String(key)).arg(n));
    }
    text(joined_lines(lines), quoted_key, where);
}

// A bank file is someone else's: the files it names must lie in its own
// folder or below it, the name as written and the file it leads to.
void checker::file_names(const QStringList& names, const char* key, const QString& where) {
    const QString rule = QStringLiteral("; a bank may name only files in its own folder and below it");
    // The program's own form gives a name for each button, "" where there is none.
    if (!imported_ && names.size() != pictures_shown) {
        fault(where,
              QStringLiteral("\"%1\" must be a list of %2 texts").arg(QLatin1String(key), number_word(pictures_shown)));
        return;
    }
    qsizetype named = 0;
    for (const QString& n : names) named += n.isEmpty() ? 0 : 1;
    if (names.size() > pictures_shown) {
        fault(where, QStringLiteral("holds %1 %2; a question shows at most %3")
                         .arg(named)
                         .arg(QLatin1String(key) == QLatin1String("diagram_files") ? QStringLiteral("pictures")
                                                                                   : QStringLiteral("exhibits"))
                         .arg(pictures_shown));
        return;
    }
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QString& name = names[k];
        const QString what = QStringLiteral("%1 %2").arg(QLatin1String(key)).arg(k + 1);
        text(name, what, where);
        if (!rules_.own_file || name.isEmpty()) continue;
        if (const std::optional<QString> wrong = file_name_fault(name)) {
            fault(where, QStringLiteral("%1 %2 %3").arg(what, quoted_value(name), *wrong) + rule);
            continue;
        }
        if (!folder_.isEmpty() && place_of(QDir(folder_).filePath(name), folder_) == file_place::outside)
            fault(where, QStringLiteral("%1 %2 leads outside the bank's folder").arg(what, quoted_value(name)) + rule);
    }
}

// A choice question needs its choices marked and at least one right. A
// typed-answer question (bank files only) lists the answers that count as
// right instead, one to six of them.
void checker::choices(const bank_question& q, const QString& where) {
    const bool typed = q.kind == question_kind::typed_answer;
    if (typed && !rules_.typed_answers) {
        fault(where, QStringLiteral("is a typed-answer question; this bank asks its questions by choices only"));
        return;
    }
    const qsizetype count = typed ? q.accepted_answers.size() : std::ssize(q.choices);
    const int fewest =
        imported_ && !typed ? std::max(rules_.fewest_choices, fewest_imported_choices) : rules_.fewest_choices;
    if (count < fewest || count > most_choices) {
        const QString given =
            typed
                ? (count == 1 ? QStringLiteral("1 accepted answer") : QStringLiteral("%1 accepted answers").arg(count))
                : (count == 1 ? QStringLiteral("1 choice") : QStringLiteral("%1 choices").arg(count));
        fault(where, QStringLiteral("has %1; a %2 needs %3")
                         .arg(given, typed ? QStringLiteral("typed-answer question") : QStringLiteral("question"),
                              choices_wanted(fewest)));
        return;
    }
    for (qsizetype k = 0; k < count; ++k) {
        const QString& answer = typed ? q.accepted_answers[k] : q.choices[static_cast<std::size_t>(k)].text;
        const QString what = QStringLiteral("choice %1").arg(k + 1);
        if (is_whitespace_blank(answer)) fault(where, what + QStringLiteral(" is empty"));
        text(answer, what, where);
        if (!typed && !q.choices[static_cast<std::size_t>(k)].correct)
            fault(where, what + QStringLiteral(" needs \"correct\": true or false"));
    }
    if (!typed && right_count(q.choices) == 0) fault(where, QStringLiteral("no choice is marked correct"));
}

void checker::question(const bank_question& q, const QString& where) {
    lines(q.question, "question", where, false);
    lines(q.explanation, "explanation", where, rules_.explanation_optional);
    text(q.clue, QStringLiteral("\"clue\""), where);
    text(q.answer_note, QStringLiteral("\"answer_note\""), where);
    file_names(q.diagram_files, "diagram_files", where);
    file_names(q.exhibit_files, "exhibit_files", where);
    choices(q, where);
}

}  // namespace

bank_rules bank_rules::compiled() {
    return {.last_slot = compiled_bank_slots,
            .fewest_choices = fewest_compiled_choices,
            .typed_answers = false,
            .own_file = false,
            .explanation_optional = false};
}

bank_rules bank_rules::own_file_rules() {
    return {.last_slot = largest_own_bank,
            .fewest_choices = 1,
            .typed_answers = true,
            .own_file = true,
            .explanation_optional = true};
}

QStringList check_bank(const bank_model& bank, const bank_rules& rules, const QString& name, const QString& folder) {
    return checker(rules, name, folder).check(bank);
}

}  // namespace mireltest
