#include "base/clock.h"
#include "base/random_source.h"
#include "base/settings_store.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

#include <QApplication>

#include <optional>
#include <string>

namespace {

// Help, the version and the bank file tools need no window; anything else is
// done here only as far as it can be without one.
int run_without_windows(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    mireltest::set_up_core_application();
    return mireltest::run_without_display(mireltest::without_display_options(QCoreApplication::arguments()));
}

QStringList arguments_of(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (mireltest::asks_for_no_window(argc, argv)) return run_without_windows(argc, argv);
    // Settled before the application object is made, which ends the process
    // when Qt cannot start its platform (platform_failure.h).
    mireltest::set_up_core_application();
    mireltest::settled_before_platform settled = mireltest::settle_before_platform(arguments_of(argc, argv));
    mireltest::exit_if_platform_fails(std::move(settled.if_platform_fails));
    QApplication app(argc, argv);
    // A platform may start without a single screen (a frame buffer that
    // could not be opened), where no window can be made either.
    if (!QGuiApplication::primaryScreen())
        mireltest::platform_failed(
            QStringLiteral("the platform \"%1\" has no screen").arg(QGuiApplication::platformName()));
    mireltest::platform_started();
    mireltest::set_up_application();
    return mireltest::run_program(
        QApplication::arguments(),
        [] {
            return mireltest::program_services{
                std::make_unique<mireltest::system_clock>(), std::make_unique<mireltest::clock_seeded_random>(),
                mireltest::settings_store::for_user(), [] { QCoreApplication::exit(0); }};
        },
        std::move(settled.bank));
}
