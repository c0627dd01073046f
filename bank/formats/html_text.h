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

namespace mireltest {

QStringList html_lines(const QString& html);

// Text written without markup, split at its line ends, tidied as above.
QStringList plain_lines(const QString& text);

}  // namespace mireltest
