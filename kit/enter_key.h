#pragma once
// Enter (or the keypad's Enter) on a control runs an action in place of what
// the control would do with it: nothing is typed, no line is added.

#include <functional>

class QWidget;

namespace mireltest {

void on_enter_key(QWidget* control, std::function<void()> action);

}  // namespace mireltest
