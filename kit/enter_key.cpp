/*
 * Installs a filter on a control that catches Return and keypad Enter presses and runs an action
 * in their place; all other events pass through.
 */
#include "kit/enter_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace mireltest {

namespace {

class enter_key final : public QObject {
public:
    // The control is the filter's parent, so the filter and its action are deleted with it.
    enter_key(QWidget* control, std::function<void()> action) : QObject(control), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        action_();
        // Returning true keeps the key from ever reaching the control.
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void on_enter_key(QWidget* control, std::function<void()> action) {
    control->installEventFilter(new enter_key(control, std::move(action)));
}

}  // namespace mireltest
