/*
 * Turns into no-break spaces the blanks HTML would drop or merge: "a  b" becomes "a", a space, a
 * no-break space, "b".
 */
#include "bank/writers/kept_blanks.h"

namespace mireltest {

QString with_blanks_kept(const QString& line) {
    QString out = line;
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Checks the unchanged `line`, not `out`, so a run of blanks keeps its first one as a
        // space and turns the rest into no-break spaces.
        const bool gathered = i == 0 || i + 1 == out.size() || line.at(i - 1) == u' ';
        if (out.at(i) == u' ' && gathered) out[i] = QChar(QChar::Nbsp);
    }
    return out;
}

}  // namespace mireltest
