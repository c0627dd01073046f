#pragma once
// main() for a test executable: the offscreen platform unless another is
// set, the program's application settings, and Qt's test mode so nothing
// reaches the user's own configuration.

#include "shell/application_setup.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#define MIRELTEST_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QStandardPaths::setTestModeEnabled(true);                                                    \
        QApplication app(argc, argv);                                                                \
        mireltest::set_up_application();                                                             \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
