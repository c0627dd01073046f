#pragma once
// A bank as the reader of one file format found it, before it is judged: the
// questions in the file's order with the line each begins on, the questions
// of kinds this program cannot ask, the reader's own faults (its syntax), and
// the pictures the file holds. Every format's reader fills one of these;
// to_native_json (native_json.h) turns it into the program's own JSON form,
// and the one bank checker judges that, so a fault in a question reads the
// same whatever the format the question was written in.

#include "bank/checker/bank_checker.h"
#include "bank/checker/source_places.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace mireltest {

// A question of a file in another format, as written there, of more than
// this many characters is not read: a bank text may hold at most a tenth of
// it, and markup or escapes do not take nine tenths of a sound question.
// Nothing of megabytes is built from a file before the checker sees it.
inline constexpr qsizetype longest_source_text = 10 * longest_bank_text;

enum class draft_kind {
    single_answer,  // choices, exactly one of them right
    multi_answer,   // choices, several right: the question says how many to choose
    true_false,     // the two choices "True" and "False"
    typed_answer,   // the choices are the accepted answers, typed in
};

struct draft_choice {
    QString text;
    bool correct = false;  // a typed answer's accepted answers are all correct
    QString feedback;      // what the file says to one who picks it; goes into the explanation
};

struct draft_question {
    source_place place;  // where the question begins
    draft_kind kind = draft_kind::single_answer;
    QStringList question_lines;     // as a person reads it; blank lines are dropped later
    QStringList explanation_lines;  // the general feedback; may be empty
    std::vector<draft_choice> choices;
    QStringList picture_names;  // pictures the file holds (bank_draft::pictures), shown as its diagrams
};

// A question of a kind the program cannot ask (numeric, matching, essay, ...).
struct draft_unsupported {
    source_place place;
    QString kind;  // as a person names it: "numeric", "matching", "essay", ...
};

// A fault the reader found in the file's own form, with where it is.
struct draft_fault {
    source_place place;
    QString what;
};

// A picture held in the file itself (a Moodle XML <file>), bytes decoded.
struct held_picture {
    QString name;  // a plain file name, no folder; unique within the bank
    QByteArray bytes;
};

struct bank_draft {
    QString test_name;  // empty: the bank takes the file's base name
    std::vector<draft_question> questions;
    std::vector<draft_unsupported> unsupported;  // left out of `questions`
    std::vector<draft_fault> faults;             // in the order found
    std::vector<held_picture> pictures;
};

}  // namespace mireltest
