#pragma once
// The text of one GIFT question as characters, each with the place it was
// written and whether a backslash took its meaning as syntax away, so the
// reader can split on the unescaped = ~ # { } and still say where a fault is.

#include "bank/model/source_place.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace mireltest {

struct gift_char {
    QChar c;
    bool escaped = false;  // never syntax: written after a backslash
    source_place place;
};
using gift_text = std::vector<gift_char>;
using gift_span = std::span<const gift_char>;

struct numbered_line {
    int number = 0;
    QString text;
};

// The lines joined by line breaks that are not escaped, the escapes \~ \= \#
// \{ \} \: \\ resolved to their character and \n to an escaped line break.
gift_text gift_chars(const std::vector<numbered_line>& lines);

// Also appends `text` as characters that are no syntax, all at `place`.
void append_plain(gift_text& to, QStringView text, const source_place& place);

inline bool is_syntax(const gift_char& ch, char16_t c) { return !ch.escaped && ch.c == QChar(c); }
// GIFT trims, and takes for blank, whitespace of every kind, as
// is_whitespace_blank (text_rules.h) does: a tab or a line break around a
// text or an answer is no part of it.
gift_span whitespace_trimmed(gift_span text);
bool is_whitespace_blank(gift_span text);

// The file says how a text is written with a marker before it. Markdown and
// Moodle's own auto-format read well enough as they stand.
enum class gift_format { plain, html };

// Takes a leading [plain], [moodle], [markdown] or [html] off `text`, giving
// the format it names, or `otherwise` when there is none.
gift_format take_format(gift_span& text, gift_format otherwise);

// As a person reads it: HTML rendered as text (pictures left out), trimmed.
// A choice is one line: its source line breaks read as a space.
QString readable_text(gift_span text, gift_format format);
QString readable_choice(gift_span text, gift_format format);
// The text's lines as a person reads them (text_rules.h).
QStringList readable_lines(gift_span text, gift_format format);

}  // namespace mireltest
