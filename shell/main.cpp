#include "setup/settings_store.h"
#include "shell/application_setup.h"
#include "shell/clock.h"
#include "shell/program.h"
#include "shell/random_source.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mireltest::set_up_application();
    int exit_code = 0;
    {
        mireltest::program program({std::make_unique<mireltest::system_clock>(),
                                    std::make_unique<mireltest::clock_seeded_random>(),
                                    mireltest::settings_store::for_user(), [] { QCoreApplication::exit(0); }});
        program.start();
        if (!program.has_ended()) exit_code = QApplication::exec();
        // Windows of unloaded screens go with the posted deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return exit_code;
}
