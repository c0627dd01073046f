/*
 * Watches one window through a filter the window owns. The handler runs on each resize of a window
 * that is not minimised, and on each state change out of minimised. The filter never consumes an
 * event, so the window still sees every one.
 */
#include "kit/resize_events.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace mireltest {

namespace {

class resize_listener final : public QObject {
public:
    resize_listener(QWidget& window, std::function<void()> handler)
        : QObject(&window), window_(window), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        switch (event->type()) {
            case QEvent::Resize:
                if (!window_.isMinimized()) handler_();
                break;
            case QEvent::WindowStateChange: {
                const auto* change = static_cast<QWindowStateChangeEvent*>(event);
                // A restore changes no size and sends no resize, so leaving the minimised state is
                // the only cue to lay out again.
                if ((change->oldState() & Qt::WindowMinimized) && !window_.isMinimized()) handler_();
                break;
            }
            default:
                break;
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> handler_;
};

}  // namespace

void on_resize(QWidget& window, std::function<void()> handler) {
    window.installEventFilter(new resize_listener(window, std::move(handler)));
}

}  // namespace mireltest
