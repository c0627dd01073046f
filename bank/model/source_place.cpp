/*
 * Turns a byte offset into a line and column, and writes a place as the prefix of a fault.
 */
#include "bank/model/source_place.h"

namespace mireltest {

source_place place_of_offset(QByteArrayView text, qsizetype offset) {
    source_place place{1, 1};
    // An offset past the text is clamped, so it gives the place at the text's end.
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++place.column;  // not a continuation byte of a UTF-8 sequence
        }
    }
    return place;
}

QString located(const QString& name, const source_place& place) {
    // The package's file joins the name, then the place is written again without it: "q.zip",
    // "a.xml" at 3:0 gives "q.zip: a.xml:3".
    if (!place.file.isEmpty()) return located(name + QStringLiteral(": ") + place.file, {place.line, place.column, {}});
    if (place.line <= 0) return name;
    if (place.column <= 0) return QStringLiteral("%1:%2").arg(name).arg(place.line);
    return QStringLiteral("%1:%2:%3").arg(name).arg(place.line).arg(place.column);
}

}  // namespace mireltest
