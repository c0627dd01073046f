#pragma once
// Watches for the first paint of any widget of one window, and once that
// paint pass is over (its frame handed to the display server) runs `then`.
// The program's bench and its plain Qt floor time their actions with it alike.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace mireltest::bench {

class first_paint : public QObject {
public:
    // `is_window` tells the watched window; it is asked at each paint, so it
    // may name a window made after the watch began.
    first_paint(std::function<bool(const QWidget& window)> is_window, std::function<void()> then)
        : is_window_(std::move(is_window)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }
    ~first_paint() override { qApp->removeEventFilter(this); }
    first_paint(const first_paint&) = delete;
    first_paint& operator=(const first_paint&) = delete;

    bool done() const { return done_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            is_window_(*static_cast<QWidget*>(watched)->window())) {
            seen_ = true;
            // Queued behind the rest of the pass and its flush.
            QTimer::singleShot(0, this, [this] {
                done_ = true;
                then_();
            });
        }
        return false;
    }

private:
    std::function<bool(const QWidget& window)> is_window_;
    std::function<void()> then_;
    bool seen_ = false;
    bool done_ = false;
};

}  // namespace mireltest::bench
