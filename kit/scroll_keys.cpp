/*
 * Installs a key filter, owned by the focus holder, that turns scrolling keys pressed on that
 * control into actions on the text's vertical scroll bar and swallows those presses. Every other
 * key, and every other event, reaches the control unchanged.
 */
#include "kit/scroll_keys.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>

#include <optional>

namespace mireltest {

namespace {

std::optional<QAbstractSlider::SliderAction> scroll_action_of(int key) {
    switch (key) {
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return std::nullopt;
    }
}

class scroll_keys final : public QObject {
public:
    scroll_keys(QWidget* focus_holder, QAbstractScrollArea* text) : QObject(focus_holder), text_(text) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        // Ctrl only with Home and End, as in a text box; any other modifier
        // leaves the key to the control.
        const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
        const bool home_or_end = press->key() == Qt::Key_Home || press->key() == Qt::Key_End;
        // Thus Ctrl+Home scrolls to the top, while Ctrl+Up or Shift+Down stays with the control.
        if (modifiers != Qt::NoModifier && !(home_or_end && modifiers == Qt::ControlModifier)) return false;
        const std::optional<QAbstractSlider::SliderAction> action = scroll_action_of(press->key());
        if (!action) return false;
        // triggerAction moves the bar by its own single or page step and keeps it within its
        // range, so Down at the bottom leaves the text where it is but is still consumed.
        text_->verticalScrollBar()->triggerAction(*action);
        return true;
    }

private:
    QAbstractScrollArea* text_;
};

}  // namespace

void scroll_by_keys_on(QWidget* focus_holder, QAbstractScrollArea* text) {
    focus_holder->installEventFilter(new scroll_keys(focus_holder, text));
}

}  // namespace mireltest
