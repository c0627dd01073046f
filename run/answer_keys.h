#pragma once
// Keys that answer a question as fast as a mouse does: while a button of the
// question screen or an answer's text (where a click on it leaves the focus)
// has the focus, A to F (or 1 to 6) tick or clear the check box of that
// letter. Enter on a check box is the screen's own action (NEXT), as in any
// dialog; Space ticks it. Enter on a push button presses that button. A box
// that takes typing never sees these as shortcuts: typing there types.

#include <functional>
#include <optional>

class QCheckBox;
class QWidget;
template <typename T>
class QList;

namespace mireltest {

// The answer position a key names: A..F or 1..6 give 1..6, any other key none.
std::optional<int> answer_position_of_key(int key);

// Installs the keys on every control given (buttons and text boxes); `marks`
// are the six check boxes, A first; `default_action` is what Enter does on
// one of them.
void install_answer_keys(const QList<QWidget*>& controls, const QList<QCheckBox*>& marks,
                         std::function<void()> default_action);

}  // namespace mireltest
