#include "results/finalscore.h"

#include "run/quest.h"
#include "shell/program.h"
#include "shell/window_style.h"

namespace mireltest {

finalscore_screen::finalscore_screen(program& context) : screen(QStringLiteral("finalscore")), program_(context) {}

std::unique_ptr<QWidget> finalscore_screen::create_window() {
    auto window = std::make_unique<QWidget>();
    make_fixed_window(*window, 9165, 6480);
    window->setWindowTitle(QStringLiteral("Test Results"));
    window->setAccessibleName(QStringLiteral("Test results"));
    return window;
}

void finalscore_screen::on_load() {
    program_.quest().unload();
    program_.centre_form(*this);
}

void finalscore_screen::on_unload() { program_.quest().unload(); }

void finalscore_screen::on_terminate() { program_.close_all_screens(); }

}  // namespace mireltest
