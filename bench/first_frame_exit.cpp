// Preloaded (LD_PRELOAD) into a Qt Widgets program to end it the moment its
// first window has been painted whole, so that a whole process can be timed
// from its start to its first complete frame. Nothing of this goes into the
// program itself: the same hook ends the program and the bare window alike.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

class first_frame_watch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        painted_ = true;
        // A window's paint pass paints it, then its controls, then flushes the
        // frame; a queued call runs once that whole pass has returned.
        // _exit: the time and memory of tearing down are not the start-up's.
        QMetaObject::invokeMethod(
            this, [] { _exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    bool painted_ = false;
};

void watch_for_first_frame() { QCoreApplication::instance()->installEventFilter(new first_frame_watch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_for_first_frame)
