#pragma once
// Where something is in a bank file's text, so a fault can name it the way a
// compiler does ("bank.json:57: slot 7: choice 2 is empty"). Lines and
// columns are counted from 1 in every format; 0 means unknown.

#include <QByteArrayView>
#include <QString>

namespace mireltest {

struct source_place {
    int line = 0;
    int column = 0;

    bool operator==(const source_place&) const = default;
};

// The line and column of byte `offset` of `text`, the column counted in
// characters (a UTF-8 sequence is one).
source_place place_of_offset(QByteArrayView text, qsizetype offset);

// "name:LINE" or "name:LINE:COLUMN" as far as the place is known: what comes
// before ": what" in a fault.
QString located(const QString& name, source_place place);

}  // namespace mireltest
