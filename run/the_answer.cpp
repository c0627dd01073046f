#include "run/the_answer.h"

#include "shell/window_style.h"

#include <QDialog>

namespace mireltest {

answer_screen::answer_screen(program& /*context*/) : screen(QStringLiteral("theanswer")) {}

std::unique_ptr<QWidget> answer_screen::create_window() {
    auto window = std::make_unique<QDialog>();
    make_sizable_window(*window, 8700, 5880);
    window->setWindowTitle(QStringLiteral("The Answer"));
    window->setAccessibleName(QStringLiteral("The answer"));
    return window;
}

}  // namespace mireltest
