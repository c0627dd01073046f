/*
 * Builds a viewer's window from its plan: create_window sizes it, builds and records the control
 * table, then finds the close button and the subclass's own controls. The button is connected to
 * on_close, which only hides the window. on_window_disposed drops every pointer into the window
 * and resets the layout.
 */
#include "viewers/reference_viewer.h"

#include "kit/message_box.h"
#include "kit/window_style.h"

#include <QPushButton>

namespace mireltest {

reference_viewer::reference_viewer(QString name, program_context& context, window_plan plan)
    : screen(std::move(name)), program_(context), plan_(plan) {}

std::unique_ptr<QWidget> reference_viewer::create_window() {
    auto window = std::make_unique<QWidget>();
    make_sizable_window(*window, plan_.width, plan_.height, plan_.smallest_share);
    window->setWindowTitle(QString::fromLatin1(plan_.caption));
    layout_.attach(*window, build_controls(*window, plan_.controls));
    close_button_ = control<QPushButton>(*window, QString::fromLatin1(plan_.close_button));
    // Runs after the table is built, so the subclass's lookups find its controls.
    find_controls(*window);
    QObject::connect(close_button_, &QPushButton::clicked, window.get(), [this] { on_close(); });
    return window;
}

void reference_viewer::on_load() { layout_.record(window()); }

void reference_viewer::on_window_disposed() {
    forget_controls();
    close_button_ = nullptr;
    layout_ = {};
}

void reference_viewer::on_close() { hide(); }

void reference_viewer::report(QWidget* asking, const QString& problem) { show_message(asking, problem); }

}  // namespace mireltest
