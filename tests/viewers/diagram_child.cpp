// Opens one diagram as a user would, in a program of its own, and prints what
// the user is shown: every message box ("message: " and its text) and the
// picture the Diagram window shows ("shown: W x H"). The diagram tests run it
// for SVGs that crashed the program, so a crash ends this process, not the
// test runner.
//
// Usage: viewers_diagram_child FOLDER NAME
// FOLDER becomes the working folder, where the compiled bank's names lead;
// NAME is the diagram the first question names.
#include "kit/picture_control.h"
#include "shell/application_setup.h"
#include "support/modal_answerer.h"
#include "support/run_driver.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

using namespace mireltest;
using namespace mireltest::testing;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    set_up_application();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || !QDir::setCurrent(arguments.at(1))) return 2;
    const QString name = arguments.at(2);
    {
        test_program p;
        start_run(p, {.quiz = 1}, [&](std::vector<bank_question>& questions) {
            in_slot(questions, 1).diagram_files = QStringList{name};
        });
        modal_answerer answers;
        click(p->quest(), QStringLiteral("diagrambutton(1)"));
        for (const modal_seen& seen : answers.seen()) std::printf("message: %s\n", qPrintable(seen.text));
        if (p->diagram().is_loaded() && p->diagram().window().isVisible()) {
            const QSize size =
                p->diagram().window().findChild<picture_control*>(QStringLiteral("Image1"))->picture().size();
            std::printf("shown: %d x %d\n", size.width(), size.height());
        }
    }
    std::fflush(stdout);
    return 0;
}
