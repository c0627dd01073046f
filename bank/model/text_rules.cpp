/*
 * Holds the text rules every reader and the checker share: trimming and blank tests, dropping the
 * byte-order mark, line-by-line UTF-8 decoding that notes the first bad byte's place, splitting
 * and joining lines, reading and writing category paths, counts as words, and escaping values from
 * a file for messages.
 */
#include "bank/model/text_rules.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace mireltest {

QStringView space_trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

bool is_space_blank(QStringView text) { return space_trimmed(text).isEmpty(); }

bool is_whitespace_blank(QStringView text) {
    // An empty text is blank too, since all_of holds over no characters.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QByteArrayView without_byte_order_mark(QByteArrayView bytes) {
    // Only the three-byte UTF-8 mark is removed.
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

source_text read_source_text(QByteArrayView bytes) {
    source_text out;
    bytes = without_byte_order_mark(bytes);
    // Decoded line by line, so a byte that is not UTF-8 can be named by its line.
    qsizetype start = 0;
    // "<=" gives a last, empty line after a final break: "a\n" yields "a" and "", and empty input
    // yields one empty line.
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        // A fresh stateless decoder per line, so a sequence cut at a line end cannot carry into
        // the next line.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(line);
        // Only the first bad line is recorded; later lines still decode, with replacement
        // characters.
        if (decode.hasError() && !out.fault) {
            // The column of the first character the decoder could not read.
            const qsizetype column = text.indexOf(QChar(QChar::ReplacementCharacter));
            out.fault = source_place{static_cast<int>(out.lines.size() + 1), static_cast<int>(column + 1)};
        }
        out.lines << text;
        if (end >= bytes.size()) break;
        start = end + 1;
        // CR LF counts as one line end, a lone CR or LF as one each.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return out;
}

QString not_utf8_fault() { return QStringLiteral("is not UTF-8 text"); }

QStringList split_lines(const QString& text) {
    QString broken = text;
    // CR LF is done first, so the loop below does not make two breaks of it.
    broken.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : broken)
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
    return broken.split(u'\n');
}

QString joined_lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

QStringList readable_lines(const QString& text) {
    QStringList lines;
    for (QString line : split_lines(text)) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace()) --end;
        line.truncate(end);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

QString category_name(const QString& path) {
    // Starts with one empty part, so the first character has a part to join.
    QStringList parts(QString{});
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] != u'/') {
            parts.last() += path[i];
        } else if (i + 1 < path.size() && path[i + 1] == u'/') {
            parts.last() += u'/';
            ++i;
        } else {
            parts << QString();
        }
    }
    for (QString& part : parts) part = part.trimmed();
    parts.removeAll(QString());
    // A first part wrapped in dollar signs, such as "$course$", names where the bank lives and is
    // dropped. A lone "$" is longer than nothing but not than one, so it stays.
    if (!parts.isEmpty() && parts.first().size() > 1 && parts.first().startsWith(u'$') && parts.first().endsWith(u'$'))
        parts.removeFirst();
    if (!parts.isEmpty() && parts.first() == u"top") parts.removeFirst();
    // "$course$/top/Net//Web" gives "Net/Web"; "$course$/top" gives empty.
    return parts.isEmpty() ? QString() : parts.last();
}

QString category_path(const QString& name) {
    // "A/B" becomes "$course$/top/A//B".
    return QStringLiteral("$course$/top/") + QString(name).replace(u'/', QStringLiteral("//"));
}

QString number_word(qsizetype n) {
    static constexpr std::array<const char*, 11> words{"no",  "one",   "two",   "three", "four", "five",
                                                       "six", "seven", "eight", "nine",  "ten"};
    // Outside 0 to 10 it falls back to digits: 11 gives "11", -1 gives "-1".
    if (n < 0 || n >= std::ssize(words)) return QString::number(n);
    return QLatin1String(words[static_cast<std::size_t>(n)]);
}

QString quoted_value(QStringView value) { return u'"' + escaped_value(value) + u'"'; }

namespace {

void append_escaped(QString& out, QChar c) {
    if (c == u'\n')
        out += QStringLiteral("\\n");
    else if (c == u'\r')
        out += QStringLiteral("\\r");
    else if (c == u'\t')
        out += QStringLiteral("\\t");
    else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
        out += c;
}

}  // namespace

QString escaped_controls(QStringView value) {
    QString out;
    for (const QChar c : value) append_escaped(out, c);
    return out;
}

QString escaped_value(QStringView value) {
    // At most 40 characters are read, each escape possibly longer: a 41-character value gives its
    // first 40 and an ellipsis.
    constexpr qsizetype longest = 40;
    QString out;
    for (qsizetype i = 0; i < value.size() && i < longest; ++i) append_escaped(out, value[i]);
    if (value.size() > longest) out += QChar(0x2026);  // an ellipsis: there is more
    return out;
}

}  // namespace mireltest
