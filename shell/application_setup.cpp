#include "shell/application_setup.h"

#include "kit/widget_setup.h"

#include <QCoreApplication>

namespace mireltest {

void set_up_core_application() {
    QCoreApplication::setApplicationName(QStringLiteral("mireltest"));
    QCoreApplication::setOrganizationName(QStringLiteral("mireltest"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRELTEST_VERSION));
}

void set_up_application() {
    set_up_core_application();
    set_up_widgets();
}

}  // namespace mireltest
