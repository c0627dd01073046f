/*
 * An event filter shared by the question screen's buttons, marks and answer texts turns key
 * presses into answers. Enter and Return act on buttons, and the keys A to F or 1 to 6 toggle the
 * mark of that position. Keys it does not handle pass on unchanged.
 */
#include "run/answer_keys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QList>
#include <QPlainTextEdit>

namespace mireltest {

namespace {

class answer_keys final : public QObject {
public:
    answer_keys(QList<QCheckBox*> marks, std::function<void()> default_action, QObject* parent)
        : QObject(parent), marks_(std::move(marks)), default_action_(std::move(default_action)) {}

protected:
    // Returning true consumes the key; returning false lets the control handle it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        // With Alt or Ctrl held a letter is an access key, not an answer.
        if (press->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)) {
            // Enter on one of the answer marks runs the default action instead of toggling the
            // mark; any other button is clicked.
            if (marks_.contains(qobject_cast<QCheckBox*>(button))) {
                default_action_();
            } else {
                button->click();
            }
            return true;
        }
        // An answer's text is read, and keeps its own Enter; a box that takes
        // a typed answer keeps every key.
        if (const auto* box = qobject_cast<QPlainTextEdit*>(watched); box && !box->isReadOnly()) return false;
        const std::optional<int> position = answer_position_of_key(press->key());
        if (!position) return false;
        // Key C gives position 3 and marks_[2]. value() returns null for a position with no mark,
        // and a hidden mark is not toggled, yet the key is still consumed.
        QCheckBox* mark = marks_.value(*position - 1);
        if (mark && !mark->isHidden()) mark->toggle();
        return true;
    }

private:
    QList<QCheckBox*> marks_;
    std::function<void()> default_action_;
};

}  // namespace

std::optional<int> answer_position_of_key(int key) {
    // Letters and digits map onto the same positions: A and 1 give 1, F and 6 give 6.
    if (key >= Qt::Key_A && key <= Qt::Key_F) return key - Qt::Key_A + 1;
    if (key >= Qt::Key_1 && key <= Qt::Key_6) return key - Qt::Key_1 + 1;
    return std::nullopt;
}

void install_answer_keys(const QList<QWidget*>& controls, const QList<QCheckBox*>& marks,
                         std::function<void()> default_action) {
    if (controls.isEmpty()) return;
    // One filter object serves every control. It is owned by the window of the first control, so
    // it lasts as long as that window; an empty list installs nothing.
    auto* keys = new answer_keys(marks, std::move(default_action), controls.first()->window());
    for (QWidget* control : controls) control->installEventFilter(keys);
}

}  // namespace mireltest
