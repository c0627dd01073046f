#pragma once
// The program's message boxes: modal, one OK button, no icon, and the text
// shown exactly as written (never read as markup, so "show <interface>"
// stays visible). A box without a title shows the program's name.

#include <QString>

class QWidget;

namespace mireltest {

void show_message(QWidget* parent, const QString& text, const QString& title = {});

}  // namespace mireltest
