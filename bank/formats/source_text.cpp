/*
 * Turns a bank file's raw bytes into numbered lines, and splits decoded text into the lines a
 * reader sees. read_source_text drops a UTF-8 byte order mark, cuts at LF, CR LF or CR, and
 * decodes each piece separately, keeping only the first place that fails. readable_lines takes
 * text that is already decoded.
 */
#include "bank/formats/source_text.h"

#include <QStringDecoder>

namespace mireltest {

source_text read_source_text(QByteArrayView bytes) {
    source_text out;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    // Decoded line by line, so a byte that is not UTF-8 can be named by its line.
    qsizetype start = 0;
    // The test uses <= so that an empty input or a trailing line end still gives a final empty
    // line: "a\n" gives ["a", ""], and "" gives [""].
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(line);
        if (decode.hasError() && !out.fault) {
            // The column of the first character the decoder could not read.
            const qsizetype column = text.indexOf(QChar(QChar::ReplacementCharacter));
            // The line is the count before this one is appended, plus one; the column is 1-based,
            // in UTF-16 units of the decoded line.
            out.fault = source_place{static_cast<int>(out.lines.size() + 1), static_cast<int>(column + 1)};
        }
        out.lines << text;
        if (end >= bytes.size()) break;
        start = end + 1;
        // A CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not three.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return out;
}

QStringList readable_lines(const QString& text) {
    QString broken = text;
    broken.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : broken)
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
    QStringList lines;
    for (QString line : broken.split(u'\n')) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace()) --end;
        line.truncate(end);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

}  // namespace mireltest
