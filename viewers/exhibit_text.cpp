#include "viewers/exhibit_text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace mireltest {

exhibit_text read_exhibit(const QString& name, qint64 size_limit) {
    if (!QFileInfo(name).isFile()) return {exhibit_outcome::missing, {}};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {exhibit_outcome::unreadable, {}};
    if (file.size() > size_limit) return {exhibit_outcome::too_large, {}};
    // Read in pieces up to the limit, whatever size the file claims: some
    // files (those of /proc, one still being written) say less than they hold.
    QByteArray bytes;
    std::array<char, 64 * 1024> piece;
    for (;;) {
        const qint64 got = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) return {exhibit_outcome::unreadable, {}};
        if (got == 0) break;
        if (bytes.size() + got > size_limit) return {exhibit_outcome::too_large, {}};
        bytes.append(piece.data(), got);
    }
    QStringDecoder system_code_page(QStringDecoder::System);
    const QString text = system_code_page(bytes);
    return {exhibit_outcome::read, exhibit_box_text(text)};
}

QStringList exhibit_lines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start).toString());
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
            return QStringLiteral("The exhibit file \"%1\" is larger than %2 MB and is not shown.")
                .arg(name, QString::number(exhibit_size_limit / (1024 * 1024)));
        case exhibit_outcome::read:
        case exhibit_outcome::missing:
            break;
    }
    return {};
}

}  // namespace mireltest
