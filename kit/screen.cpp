/*
 * Drives a screen through four states. load builds the window and runs the load handler; unload
 * runs the unload handler and schedules the window's deletion. The state checks make each call do
 * nothing while the other, or itself, is under way. A filter owned by the window turns its close
 * box into an unload request.
 */
#include "kit/screen.h"

#include <QCloseEvent>

namespace mireltest {

namespace {

// Hands the close box of a screen's window to the screen's controller.
class close_box_filter final : public QObject {
public:
    close_box_filter(screen& owner, QObject* parent) : QObject(parent), owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == parent()) {
            // A refused close is ignored and the filter returns true, so the window stays open; an
            // allowed one passes on and the window closes.
            if (!owner_.close_requested()) event->ignore();
            return !event->isAccepted();
        }
        return false;
    }

private:
    screen& owner_;
};

}  // namespace

screen::screen(QString name) : name_(std::move(name)) {}

screen::~screen() { delete window_.data(); }

QWidget& screen::window() {
    load();
    return *window_;
}

void screen::load() {
    if (state_ != state::not_loaded) return;
    state_ = state::loading;
    std::unique_ptr<QWidget> built = create_window();
    built->setObjectName(name_);
    built->installEventFilter(new close_box_filter(*this, built.get()));
    window_ = built.release();
    on_load();
    if (state_ == state::loading) state_ = state::loaded;
}

void screen::unload() {
    if (state_ != state::loaded) return;  // not loaded, or inside its own load or unload handler
    state_ = state::unloading;
    on_unload();
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
    // Cleared at once rather than when deleteLater runs, so a window() call after the unload
    // builds a fresh window.
    window_ = nullptr;
    on_window_disposed();
    state_ = state::not_loaded;
    if (unloaded_listener_) unloaded_listener_();
}

void screen::show() { window().show(); }
void screen::hide() { window().hide(); }

void screen::terminate() {
    if (terminated_) return;
    terminated_ = true;
    on_terminate();
}

bool screen::close_requested() {
    if (state_ != state::loaded) return false;
    unload();
    return true;
}

}  // namespace mireltest
