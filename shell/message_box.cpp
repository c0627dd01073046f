#include "shell/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace mireltest {

void show_message(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QCoreApplication::applicationName() : title, text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(box.windowTitle());
    box.exec();
}

}  // namespace mireltest
