#pragma once
// The text of a bank file's HTML as a person reads it, line by line: what a
// learning platform shows of a question written in HTML. Paragraphs, line
// breaks, list items and table cells each begin a line; entities are read;
// a picture shown in the text leaves nothing (the bank lists its pictures
// apart). A list item keeps its number or a bullet, since "put the steps in
// order" means nothing without them. Blank lines are dropped and every line
// loses its trailing blanks.

#include <QString>
#include <QStringList>

#include <optional>

namespace mireltest {

QStringList html_lines(const QString& html);

// What a file's HTML may make Qt's HTML reader build (bank_limits.h), counted
// in one pass over each text before html_lines is given it: a text past a
// limit of its own is not read, and once the texts of a file together pass
// the file's limit, no more of it is read.
class html_budget {
public:
    // Nothing when `html` may be read, as `texts` texts each given to
    // html_lines on its own; else the fault that refuses it.
    std::optional<QString> take(QStringView html, qsizetype texts = 1);
    // The file's HTML has passed the file's limit: the reader stops.
    bool spent() const { return spent_; }

private:
    qint64 parts_ = 0;  // texts, tags and table cells read so far
    bool spent_ = false;
};

// Text written without markup, split at its line ends, tidied as above.
QStringList plain_lines(const QString& text);

}  // namespace mireltest
