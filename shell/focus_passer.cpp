#include "shell/focus_passer.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace mireltest {

namespace {

class focus_passer final : public QObject {
public:
    focus_passer(QWidget* from, QWidget* to) : QObject(from), from_(from), to_(to) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == from_ && event->type() == QEvent::FocusIn && to_) to_->setFocus();
        return false;
    }

private:
    QWidget* from_;
    QPointer<QWidget> to_;
};

}  // namespace

void pass_focus_on(QWidget* from, QWidget* to) { from->installEventFilter(new focus_passer(from, to)); }

}  // namespace mireltest
