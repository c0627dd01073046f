#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Help, the version and the bank file tools need no window, and no display.
    if (mireltest::asks_for_no_window(argc, argv) || !mireltest::windows_can_be_shown(argc, argv)) {
        QCoreApplication app(argc, argv);
        mireltest::set_up_core_application();
        return mireltest::run_without_display(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    mireltest::set_up_application();
    return mireltest::run_program(QApplication::arguments(), [] {
        return mireltest::program_services{std::make_unique<mireltest::system_clock>(),
                                           std::make_unique<mireltest::clock_seeded_random>(),
                                           mireltest::settings_store::for_user(), [] { QCoreApplication::exit(0); }};
    });
}
