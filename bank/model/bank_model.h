#pragma once
// A question bank as a reader found it in one file, before it is judged: the
// one shape every reader fills (the program's JSON form, Aiken, GIFT, Moodle
// XML), the one checker judges (bank_checker.h), the JSON writer prints and
// the fill turns into slots. What a format means (a true/false question's
// two choices, "Choose two.", feedback in the explanation) is settled by its
// reader; from here on every format reads alike.
//
// The road of a question: file bytes -> reader -> bank_model -> checker
// (faults, or a sound model) -> the slots of question_bank at each fill.

#include "bank/model/bank_limits.h"
#include "bank/model/fault_list.h"
#include "bank/model/question_kind.h"
#include "bank/model/source_place.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace mireltest {

struct bank_choice {
    QString text;
    std::optional<bool> correct;  // as the file marks it; unset when the file gives no mark

    bool operator==(const bank_choice&) const = default;
};

struct bank_question {
    source_place place;        // where the question begins in its file
    int slot = 0;              // as the file gives it; the checker judges it (1 to N)
    bool slot_unread = false;  // the file gives no slot that can be read, and its reader said so
    question_kind kind = question_kind::single_answer;
    QStringList question;              // lines as a person reads them
    std::vector<bank_choice> choices;  // a choice question's; none for a typed answer
    QStringList accepted_answers;      // a typed-answer question's answers that count as right
    QStringList explanation;           // lines; may be empty in a bank file
    QString clue;
    QString answer_note;
    // Names in the order the buttons show them, an empty name standing for
    // none; a held picture is named as model.pictures names it.
    QStringList diagram_files;
    QStringList exhibit_files;
    // The reader found a fault in the question's own form and said so: its
    // slot counts as given, but what it holds is not judged again.
    bool form_faulty = false;
};

// The choices of a true/false question: "True" and then "False", as every
// format that knows the kind gives them.
bool are_true_false(const std::vector<bank_choice>& choices);

// How many choices are marked right.
int right_count(const std::vector<bank_choice>& choices);

// A question of a kind the program cannot ask (numeric, matching, essay, ...).
struct unasked_question {
    source_place place;
    QString kind;  // as a person names it
};

// A fault of the file's own form, found by its reader.
struct bank_fault {
    source_place place;
    QString what;
};

// A picture held in the file itself (a Moodle XML <file>), decoded.
struct held_picture {
    QString name;  // a plain file name, no folder; unique within the bank
    QByteArray bytes;
};

struct bank_model {
    // As the file gives them; a format without them leaves them unset and
    // the bank file takes its own name and no author.
    std::optional<QString> test_name;
    std::optional<QString> author_name;
    bool complete = false;  // the compiled bank's content: every slot must be given
    bool imported = false;  // of a format the learning platforms import (fewest_imported_choices)

    std::vector<bank_question> questions;  // in the file's order
    std::vector<unasked_question> unasked;
    std::vector<held_picture> pictures;

    // What a usable file should still be told of: parts of it left out.
    std::vector<bank_fault> notices;
    fault_list<bank_fault> faults;  // of the file's form, in the order found
    // The reader could not read the file as a bank at all (not JSON, no
    // question list): its size and test-level values are not judged.
    bool unreadable = false;
    // The reader stopped one question past the largest bank.
    bool cut_short = false;

    void add_fault(source_place place, QString what) { faults.add({std::move(place), std::move(what)}); }
    // Every question read, those of kinds the program cannot ask included.
    qsizetype questions_read() const { return std::ssize(questions) + std::ssize(unasked); }
    // Readers ask this before each question, and stop when it says so.
    bool reading_done();
};

}  // namespace mireltest
