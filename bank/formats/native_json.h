#pragma once
// A read bank draft in the program's own JSON form: what the one bank
// checker judges, and what `mireltest --convert` prints, so an author can
// move a bank of another format to the native form.

#include "bank/formats/bank_draft.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace mireltest {

struct native_bank {
    QByteArray json;                   // indented, keys in the order a bank file lists them
    std::vector<source_place> places;  // where each question began in the source file, in the list's order
    std::vector<draft_fault> faults;   // what the JSON form cannot hold (more than three pictures to a question)
};

// `fallback_name` names the test when the draft gives no name (the file's base name).
native_bank to_native_json(const bank_draft& draft, const QString& fallback_name);

// The question as a multiple-answer question says it: the last line gains
// "Choose two." (three, ...) unless the text already asks for that number.
QStringList with_choose_count(QStringList lines, int correct);

}  // namespace mireltest
