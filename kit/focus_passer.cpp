/*
 * Installs a filter, owned by the source control, that runs an optional callback each time the
 * source gains focus and then moves the focus on to the target.
 */
#include "kit/focus_passer.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace mireltest {

namespace {

class focus_passer final : public QObject {
public:
    focus_passer(QWidget* from, QWidget* to, std::function<void()> before)
        : QObject(from), from_(from), to_(to), before_(std::move(before)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // to_ is a QPointer, so once the target is destroyed it reads as null and the source
        // simply keeps its focus.
        if (watched != from_ || event->type() != QEvent::FocusIn || !to_) return false;
        if (before_) before_();
        to_->setFocus();
        // Returning false still lets the source handle its FocusIn.
        return false;
    }

private:
    QWidget* from_;
    QPointer<QWidget> to_;
    std::function<void()> before_;
};

}  // namespace

void pass_focus_on(QWidget* from, QWidget* to, std::function<void()> before) {
    from->installEventFilter(new focus_passer(from, to, std::move(before)));
}

}  // namespace mireltest
