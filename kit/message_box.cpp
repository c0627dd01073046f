#include "kit/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace mireltest {

void show_message(QWidget* parent, const QString& text, const QString& title) {
    // On the heap and watched: the window it belongs to may be unloaded while
    // the box is open (the time limit passes behind a clue), and then takes
    // the box with it.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title.isEmpty() ? QCoreApplication::applicationName() : title, text,
                        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("message"));
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(box->windowTitle());
    box->exec();
    delete box.data();
}

}  // namespace mireltest
