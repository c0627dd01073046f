#include "bank/formats/gift_text.h"

#include "bank/formats/html_text.h"
#include "bank/model/text_rules.h"

#include <array>

namespace mireltest {

namespace {

// The characters a backslash takes the meaning of. A backslash written twice
// is one backslash: a learning platform exports a backslash of its text so.
constexpr QStringView escapable = u"~=#{}:\\";

QString joined(gift_span text, bool breaks_as_spaces) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t k = 0; k < text.size(); ++k) {
        const gift_char& ch = text[k];
        if (breaks_as_spaces && is_syntax(ch, u'\n')) {
            // The blanks either side of the line break go with it.
            while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\t')) out.chop(1);
            out += u' ';
            while (k + 1 < text.size() && !text[k + 1].escaped && (text[k + 1].c == u' ' || text[k + 1].c == u'\t'))
                ++k;
            continue;
        }
        out += ch.c;
    }
    return out;
}

QString rendered(const QString& text, gift_format format) {
    if (format == gift_format::plain) return text;
    // Read as a Moodle XML text is: nothing the HTML links to is fetched (a
    // style sheet naming a FIFO hung the reader), list items keep their marks.
    QStringList lines = split_lines(html_lines(text).join(u'\n'));
    // The rendering has gathered the blanks already; a picture left out leaves two.
    for (QString& line : lines) line = line.simplified();
    return lines.join(u'\n');
}

}  // namespace

gift_text gift_chars(const std::vector<numbered_line>& lines) {
    gift_text out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString& line = lines[k].text;
        if (k > 0) {
            const numbered_line& before = lines[k - 1];
            out.push_back({QChar(u'\n'), false, {before.number, static_cast<int>(before.text.size()) + 1}});
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            const source_place at{lines[k].number, static_cast<int>(i) + 1};
            if (line[i] == u'\\' && i + 1 < line.size()) {
                const QChar next = line[i + 1];
                if (escapable.contains(next) || next == u'n') {
                    out.push_back({next == u'n' ? QChar(u'\n') : next, true, at});
                    ++i;
                    continue;
                }
            }
            out.push_back({line[i], false, at});
        }
    }
    return out;
}

void append_plain(gift_text& to, QStringView text, const source_place& place) {
    for (QChar c : text) to.push_back({c, true, place});
}

gift_span whitespace_trimmed(gift_span text) {
    while (!text.empty() && text.front().c.isSpace()) text = text.subspan(1);
    while (!text.empty() && text.back().c.isSpace()) text = text.first(text.size() - 1);
    return text;
}

bool is_whitespace_blank(gift_span text) { return whitespace_trimmed(text).empty(); }

gift_format take_format(gift_span& text, gift_format otherwise) {
    static constexpr std::array<std::pair<QStringView, gift_format>, 4> markers{{
        {u"[plain]", gift_format::plain},
        {u"[moodle]", gift_format::plain},
        {u"[markdown]", gift_format::plain},
        {u"[html]", gift_format::html},
    }};
    const gift_span rest = whitespace_trimmed(text);
    for (const auto& [marker, format] : markers) {
        if (rest.size() < static_cast<std::size_t>(marker.size())) continue;
        bool same = true;
        for (qsizetype k = 0; k < marker.size() && same; ++k)
            same = rest[static_cast<std::size_t>(k)].c.toLower() == marker[k];
        if (!same) continue;
        text = rest.subspan(static_cast<std::size_t>(marker.size()));
        return format;
    }
    return otherwise;
}

QString readable_text(gift_span text, gift_format format) { return rendered(joined(text, false), format).trimmed(); }

QString readable_choice(gift_span text, gift_format format) { return rendered(joined(text, true), format).trimmed(); }

QStringList readable_lines(gift_span text, gift_format format) { return readable_lines(readable_text(text, format)); }

}  // namespace mireltest
