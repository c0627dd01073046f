// Starts the program on the command line given, as main() does but with a
// test's services (settings in a temporary folder), answers every message box
// and prints it ("message: " and its text), and ends with the program's exit
// status. The start-up tests run it for bank files that hung the program, so
// a hang ends in this process being killed, not in the test runner waiting.
//
// Usage: shell_start_up_child [the program's arguments]
#include "shell/application_setup.h"
#include "shell/start_up.h"
#include "support/modal_answerer.h"
#include "support/test_program.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace mireltest;
using namespace mireltest::testing;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    set_up_application();
    QTemporaryDir folder;
    modal_answerer answers;
    const int status = run_program(QCoreApplication::arguments(), [&] {
        return program_services{std::make_unique<fake_clock>(), std::make_unique<scripted_random>(),
                                settings_store::in_file(folder.filePath(QStringLiteral("settings.ini"))),
                                [] { QCoreApplication::exit(exit_status::ok); }};
    });
    for (const modal_seen& seen : answers.seen()) std::printf("message: %s\n", qPrintable(seen.text));
    std::fflush(stdout);
    return status;
}
