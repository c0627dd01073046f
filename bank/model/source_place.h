#pragma once
// Where something is in a bank file's text, so a fault can name it the way a
// compiler does ("bank.json:57: slot 7: choice 2 is empty"). Lines and
// columns are counted from 1 in every format; 0 means unknown. A bank read
// from a package of files (a QTI export) names the file inside it too:
// "quiz.zip: items/q3.xml:12:5: ...".

#include <QByteArrayView>
#include <QString>

#include <utility>

namespace mireltest {

struct source_place {
    source_place() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a place is written {line, column} throughout
    source_place(int line_at, int column_at, QString in_file = {})
        : line(line_at), column(column_at), file(std::move(in_file)) {}

    int line = 0;
    int column = 0;
    QString file;  // inside a package; empty for a bank of one file

    // The same place named by its line alone, as a question is.
    source_place line_only() const { return {line, 0, file}; }

    bool operator==(const source_place&) const = default;
};

// The line and column of byte `offset` of `text`, the column counted in
// characters (a UTF-8 sequence is one).
source_place place_of_offset(QByteArrayView text, qsizetype offset);

// "name:LINE" or "name:LINE:COLUMN" as far as the place is known, "name:
// file:LINE:COLUMN" in a package: what comes before ": what" in a fault.
QString located(const QString& name, const source_place& place);

}  // namespace mireltest
