#pragma once
// A control that hands the keyboard focus straight on to another one when it
// receives it, so its text is read and scrolled but never edited.

class QWidget;

namespace mireltest {

void pass_focus_on(QWidget* from, QWidget* to);

}  // namespace mireltest
