#pragma once
// main() for a test executable: the offscreen platform unless another is
// set, the application set up as the program sets it up as far as the
// layers the test links go (the whole program's set-up, names and version
// with it, where it links the shell; what every window shares where it links
// the screen kit), and Qt's test mode so nothing reaches the user's own
// configuration.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#if __has_include("shell/application_setup.h")
#include "shell/application_setup.h"
#define MIRELTEST_SET_UP_APPLICATION() mireltest::set_up_application()
#elif __has_include("kit/widget_setup.h")
#include "kit/widget_setup.h"
#define MIRELTEST_SET_UP_APPLICATION() mireltest::set_up_widgets()
#else
#define MIRELTEST_SET_UP_APPLICATION() static_cast<void>(0)
#endif

#define MIRELTEST_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QStandardPaths::setTestModeEnabled(true);                                                    \
        QApplication app(argc, argv);                                                                \
        MIRELTEST_SET_UP_APPLICATION();                                                              \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
