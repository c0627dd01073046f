#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/start_up.h"

#include <QApplication>

#include <optional>
#include <string>

namespace {

// Help, the version and the bank file tools need no window; anything else is
// done here only as far as it can be without one.
int run_without_windows(int argc, char** argv, const std::string& no_display) {
    QCoreApplication app(argc, argv);
    mireltest::set_up_core_application();
    return mireltest::run_without_display(mireltest::without_display_options(QCoreApplication::arguments()),
                                          QString::fromStdString(no_display));
}

}  // namespace

int main(int argc, char** argv) {
    if (mireltest::asks_for_no_window(argc, argv)) return run_without_windows(argc, argv, {});
    // Looked for before the application object is made: Qt stops the process
    // when its platform finds no display.
    if (const std::optional<std::string> problem = mireltest::display_problem(argc, argv))
        return run_without_windows(argc, argv, *problem);
    QApplication app(argc, argv);
    mireltest::set_up_application();
    return mireltest::run_program(QApplication::arguments(), [] {
        return mireltest::program_services{std::make_unique<mireltest::system_clock>(),
                                           std::make_unique<mireltest::clock_seeded_random>(),
                                           mireltest::settings_store::for_user(), [] { QCoreApplication::exit(0); }};
    });
}
