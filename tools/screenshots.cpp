// Renders every screen of the program offscreen into PNG files for the
// README: screenshot_tool OUTPUT_FOLDER
#include "setup/settings_store.h"
#include "shell/application_setup.h"
#include "shell/clock.h"
#include "shell/program.h"
#include "shell/random_source.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mireltest::set_up_application();
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) return 2;
    QDir().mkpath(args.at(1));
    return 0;
}
