#pragma once
// A control that hands the keyboard focus straight on to another one when it
// receives it, so its text is read and scrolled but never edited.

#include <functional>

class QWidget;

namespace mireltest {

// `before` runs each time, just before the focus moves on.
void pass_focus_on(QWidget* from, QWidget* to, std::function<void()> before = {});

}  // namespace mireltest
