#include "viewers/diagram.h"

#include "shell/window_style.h"

namespace mireltest {

diagram_screen::diagram_screen(program& /*context*/) : screen(QStringLiteral("Diagram")) {}

std::unique_ptr<QWidget> diagram_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_sizable_window(*window, 8730, 5595);
    window->setWindowTitle(QStringLiteral("Diagram"));
    window->setAccessibleName(QStringLiteral("Diagram"));
    return window;
}

}  // namespace mireltest
