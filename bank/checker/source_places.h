#pragma once
// Where things are in a bank file's text, so a fault can name its line the
// way a compiler does ("bank.json:57: slot 7: choice 2 is empty"). QtCore
// only, like the checker that uses it.

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace mireltest {

// Counted from 1; 0 when unknown.
struct source_place {
    int line = 0;
    int column = 0;
};

// The line and column of byte `offset` of `text`, the column counted in
// characters (a UTF-8 sequence is one).
source_place place_of_offset(QByteArrayView text, qsizetype offset);

// Where each entry of the top-level object's "questions" list begins, in
// order: the places of a bank in the program's JSON form. Read from the text
// itself, since a parsed document keeps no places; a text that is no such
// object gives fewer places or none.
std::vector<source_place> json_question_places(QByteArrayView json);

// "name:LINE:" or "name:LINE:COLUMN:" as far as the place is known, without
// the colon: what comes before ": what" in a fault.
QString located(const QString& name, source_place place);

}  // namespace mireltest
