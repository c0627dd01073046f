#pragma once
// The rules a question bank must keep, judged on the bank model whatever
// format it was read from, in one place for the build-time generator (the
// bank compiled into the program) and for the program itself (a bank file
// named on the command line), so both refuse a faulty bank in the same
// words. QtCore only: the generator links nothing else.
//
// Each fault reads "where: what", where being the file and, when the fault
// lies in one question, the line it begins on and "slot S" (or "question Q",
// its place in the file, when its slot is what is wrong).

#include "bank/model/bank_model.h"

#include <QString>
#include <QStringList>

namespace mireltest {

struct bank_rules {
    int last_slot = 0;           // a question's slot is 1 to this
    int fewest_choices = 0;      // up to most_choices
    bool typed_answers = false;  // typed-answer questions are allowed
    bool own_file = false;       // the questions fill slots 1 to N, N their number; "complete" means nothing
    // A bank file's question may come without an explanation, as the banks
    // of other formats mostly do; the compiled bank explains every answer.
    bool explanation_optional = false;

    // The bank compiled into the program: slots 1 to 224 (all of them when
    // the content says "complete": true), five or six choices.
    static bank_rules compiled();
    // A bank file of the user's own: slots 1 to N for N from 4 to 300, one to
    // six choices, typed-answer questions.
    static bank_rules own_file_rules();
};

// Every fault of `bank`, read from the file `name`: the reader's first, then
// what the rules say of its content; at most most_faults_listed of them, then
// a line saying more were found. The files it names are looked for in
// `folder` (when not empty) and must lie in it. Empty: the bank is sound.
QStringList check_bank(const bank_model& bank, const bank_rules& rules, const QString& name,
                       const QString& folder = {});

}  // namespace mireltest
