#pragma once
// The rules of text every bank reader shares, each written once: blank
// texts, the byte-order mark, line ends, lines as a person reads them, a
// learning platform's category path, a number as a word, and a value from a
// file quoted in a message. QtCore only.

#include "bank/model/source_place.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace mireltest {

// A slot's text (a choice, a clue, a file name) is blank when nothing is
// left of it once the space characters (U+0020) at either end are trimmed.
// Nothing else is trimmed: a tab or a no-break space is text.
QStringView space_trimmed(QStringView text);
bool is_space_blank(QStringView text);

// What a person reads as nothing: empty, or whitespace of any kind (spaces,
// tabs, line breaks, no-break spaces, as QChar::isSpace says). The checker
// refuses such a line or choice, and the readers drop such a text.
bool is_whitespace_blank(QStringView text);

// UTF-8 files may begin with a byte-order mark; it is no part of the text.
QByteArrayView without_byte_order_mark(QByteArrayView bytes);

// The text of a plain-text bank file (Aiken, GIFT): UTF-8 with or without a
// byte-order mark, lines ended by LF, CR LF or CR. The lines come out without
// their ends, numbered as an editor numbers them.
struct source_text {
    QStringList lines;                  // lines[0] is line 1
    std::optional<source_place> fault;  // the first byte that is not UTF-8, when one is
};
source_text read_source_text(QByteArrayView bytes);

// What every reader says of a byte that is not UTF-8.
QString not_utf8_fault();

// Broken at every line end: LF, CR LF, CR, the Unicode line and paragraph
// separators. Nothing else is changed.
QStringList split_lines(const QString& text);

// A text of lines as a text box shows it, and as its length is judged: the
// lines joined by CR LF.
QString joined_lines(const QStringList& lines);
// A text's lines as a person reads them: split_lines, each line without its
// trailing blanks, blank lines left out.
QStringList readable_lines(const QString& text);

// The name a category path gives a bank: "$course$/top/Networking/Week 1"
// is "Week 1". The path names where the bank lives ("$course$", ...), the
// platform's top category, then the categories' names, a "/" within a name
// written "//". Empty when it names none.
QString category_name(const QString& path);
// The path a writer gives a bank named `name`, which category_name reads
// back as the name trimmed: "$course$/top/" and the name, its "/" doubled.
QString category_path(const QString& name);

// A count as a message says it: "no", "one" to "ten", then digits
// ("Choose two.", "a list of three texts", "one to six").
QString number_word(qsizetype n);

// A value from a file as a message quotes it: in double quotes, cut short,
// line breaks and other control characters escaped, so a hostile value can
// neither run on for megabytes nor begin a line of its own.
QString quoted_value(QStringView value);
// The same without the quotes, for a value that stands as a word of the message.
QString escaped_value(QStringView value);
// Every control character escaped as escaped_value escapes it, nothing cut:
// a file's name as the messages about it begin.
QString escaped_controls(QStringView value);

}  // namespace mireltest
