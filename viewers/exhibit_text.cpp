/*
 * Turns an exhibit file into the text its window shows. read_exhibit reads at most the size limit
 * through read_at_most and maps each failed read to an outcome. It decodes the bytes in the system
 * code page and hands them to exhibit_box_text, which splits them with exhibit_lines and ends
 * every line with CR LF. has_long_unbroken_run picks the wrap mode the caller sets, and
 * exhibit_problem_text words the message for the outcomes the caller reports.
 */
#include "viewers/exhibit_text.h"

#include "base/bounded_read.h"
#include "base/conversions.h"

#include <QStringDecoder>

namespace mireltest {

exhibit_text read_exhibit(const QString& name, qint64 size_limit) {
    const bounded_bytes file = read_at_most(name, size_limit);
    // A name that leads to something other than an ordinary file counts as missing, so it is
    // passed over in silence like an absent one.
    switch (file.outcome) {
        case read_outcome::missing:
        case read_outcome::not_a_file:
            return {exhibit_outcome::missing, {}};
        case read_outcome::failed:
            return {exhibit_outcome::unreadable, {}};
        case read_outcome::too_large:
            return {exhibit_outcome::too_large, {}};
        case read_outcome::read:
            break;
    }
    QStringDecoder system_code_page(QStringDecoder::System);
    const QString text = system_code_page(file.bytes);
    return {exhibit_outcome::read, exhibit_box_text(text)};
}

QStringList exhibit_lines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start).toString());
        // CR LF is one break: stepping past the LF keeps it from ending an extra empty line. For
        // "a\r\nb", i stops at 1 and moves to 2, then start becomes 3, giving "a" and "b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.sliced(start).toString());
    return lines;
}

QString exhibit_box_text(QStringView text) {
    QString shown;
    shown.reserve(text.size() + text.size() / 16);
    for (const QString& line : exhibit_lines(text)) {
        shown += line;
        shown += QStringLiteral("\r\n");
    }
    return shown;
}

bool has_long_unbroken_run(QStringView text, qsizetype longest) {
    qsizetype run = 0;
    for (const QChar c : text) {
        // Any space character, a tab or line break included, ends a run, and the count starts
        // again from zero after it.
        run = c.isSpace() ? 0 : run + 1;
        if (run > longest) return true;
    }
    return false;
}

QString exhibit_problem_text(exhibit_outcome outcome, const QString& name) {
    switch (outcome) {
        case exhibit_outcome::unreadable:
            return QStringLiteral("The exhibit file \"%1\" could not be read.").arg(name);
        case exhibit_outcome::too_large:
            // One arg() call, so a "%2" in the file's name stays as it is.
            return QStringLiteral("The exhibit file \"%1\" is larger than %2 and is not shown.")
                .arg(name, size_text(exhibit_size_limit));
        case exhibit_outcome::outside:
            return QStringLiteral("The exhibit file \"%1\" lies outside the bank's folder and is not shown.").arg(name);
        case exhibit_outcome::read:
        case exhibit_outcome::missing:
            break;
    }
    return {};
}

}  // namespace mireltest
