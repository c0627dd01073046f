#pragma once
// The screen model. Each of the program's screens has one long-lived
// controller; its window and controls exist only while the screen is loaded.
//
//   - Any use of the window (show, hide, geometry, a control) loads the screen
//     first, which builds the window and runs the load handler; so hiding a
//     screen that is not loaded loads it and leaves it hidden.
//   - Unloading runs the unload handler, then disposes of the window with
//     deleteLater(): a handler of that window may still be on the stack.
//   - A request to unload a screen whose own load or unload handler is running
//     is ignored. That single rule gives the chain of unloads between the main
//     screens its outcome (the screen that starts the chain survives it).
//   - The window's close box unloads the screen.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace mireltest {

class screen {
public:
    enum class state { not_loaded, loading, loaded, unloading };

    explicit screen(QString name);
    virtual ~screen();
    screen(const screen&) = delete;
    screen& operator=(const screen&) = delete;

    const QString& name() const { return name_; }
    state current_state() const { return state_; }
    bool is_loaded() const { return state_ != state::not_loaded; }

    // The window, loading the screen first when it is not loaded.
    QWidget& window();

    void load();
    void unload();
    void show();
    void hide();

    // Runs the terminate handler, once, when the program goes away.
    void terminate();

    // Told after every completed unload (the program ends when no screen is left).
    void set_unloaded_listener(std::function<void()> listener) { unloaded_listener_ = std::move(listener); }

    // The window's close box asks the screen to unload; answers whether the
    // window may close.
    bool close_requested();

protected:
    // Builds the window with its controls, hidden.
    virtual std::unique_ptr<QWidget> create_window() = 0;
    virtual void on_load() {}
    virtual void on_unload() {}
    virtual void on_terminate() {}
    // Called after the window is gone, to drop pointers to its controls.
    virtual void on_window_disposed() {}

private:
    QString name_;
    state state_ = state::not_loaded;
    QPointer<QWidget> window_;
    bool terminated_ = false;
    std::function<void()> unloaded_listener_;
};

}  // namespace mireltest
