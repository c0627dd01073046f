#include "viewers/exhibit.h"

#include "shell/window_style.h"

namespace mireltest {

exhibit_screen::exhibit_screen(program& /*context*/) : screen(QStringLiteral("Exhibit")) {}

std::unique_ptr<QWidget> exhibit_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_sizable_window(*window, 8775, 4770);
    window->setWindowTitle(QStringLiteral("Exhibit"));
    window->setAccessibleName(QStringLiteral("Exhibit"));
    return window;
}

}  // namespace mireltest
