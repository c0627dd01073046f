#pragma once
// Reading an exhibit: a plain text file in the system's 8-bit code page,
// found where the bank's file names lead (a bank file's own folder; the
// working folder for the compiled bank: bank/reference_file.h), turned into
// the text its window shows (every line followed by CR LF).

#include <QString>
#include <QStringList>
#include <QStringView>

namespace mireltest {

// Exhibits are listings and command output of a few kilobytes; a megabyte is
// some 13,000 lines of 80 characters. Anything larger is no exhibit anyone
// meant to read, and laying it out in a text box would hold the question
// screen up for seconds.
inline constexpr qint64 exhibit_size_limit = qint64{1024} * 1024;

// The longest run without a blank that the text box wraps at word
// boundaries. A longer run (a base64 blob, a file that is not text) is
// measured again for every screen line it wraps over, which grows with the
// square of its length: a megabyte of it takes minutes. Such a text is
// wrapped anywhere instead, which takes time in proportion to its length.
inline constexpr qsizetype longest_run_wrapped_at_words = 10000;

enum class exhibit_outcome {
    read,
    missing,     // no ordinary file of that name: nothing is shown and nothing said
    unreadable,  // it exists but could not be opened or read
    too_large,   // more than the size limit
    outside,     // a bank file's name that leads out of its folder: never read
};

struct exhibit_text {
    exhibit_outcome outcome = exhibit_outcome::missing;
    QString text;  // as the text box shows it; empty unless read
};

// Reads the whole file at once, never more than `size_limit` bytes of it.
exhibit_text read_exhibit(const QString& name, qint64 size_limit = exhibit_size_limit);

// The lines of a text. A line ends at CR, at CR LF, and also at a lone LF
// (the text files of most systems today end their lines that way). A text
// after the last line break is a last line; an empty text has no lines.
QStringList exhibit_lines(QStringView text);

// Every line of the text followed by CR LF, the last one included.
QString exhibit_box_text(QStringView text);

// True when the text holds a run of more than `longest` characters without a
// blank, tab or line break.
bool has_long_unbroken_run(QStringView text, qsizetype longest = longest_run_wrapped_at_words);

// What the user is told when an exhibit cannot be shown; empty when there is
// nothing to tell (read, or missing).
QString exhibit_problem_text(exhibit_outcome outcome, const QString& name);

}  // namespace mireltest
