#pragma once
// The text of a plain-text bank file (Aiken, GIFT): UTF-8 with or without a
// byte order mark, lines ended by LF, CR LF or CR. The lines come out without
// their ends, numbered as an editor numbers them.

#include "bank/formats/bank_draft.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace mireltest {

struct source_text {
    QStringList lines;                  // lines[0] is line 1
    std::optional<source_place> fault;  // the first byte that is not UTF-8, when one is
};

source_text read_source_text(QByteArrayView bytes);

// A text's lines as a person reads them: broken at every line end (LF, CR
// LF, CR, the Unicode line and paragraph separators), each without its
// trailing blanks, blank lines left out.
QStringList readable_lines(const QString& text);

}  // namespace mireltest
