#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace mireltest::testing {

modal_answerer::modal_answerer(std::function<void(QWidget&)> check) : check_(std::move(check)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    timer_.start();
}

void modal_answerer::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    modal_seen seen{modal->objectName(), modal->windowTitle(), {}};
    QAbstractButton* close = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        close = box->button(QMessageBox::Ok);
    } else {
        if (auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) seen.text = text->toPlainText();
        close = modal->findChild<QPushButton*>(QStringLiteral("Closeb"));
    }
    seen_.push_back(seen);
    // A user acts on the window once it is in front. On Wayland the
    // compositor alone makes a window active and Qt's platform there offers
    // no activation to wait for: there, once the window is shown.
    const bool activation = QGuiApplication::platformName() != QStringLiteral("wayland");
    if (activation ? !QTest::qWaitForWindowActive(modal) : !QTest::qWaitForWindowExposed(modal))
        qWarning("modal window %s never came to the front", qPrintable(seen.title));
    if (check_) check_(*modal);
    if (!modal->isVisible()) return;  // the check closed it itself
    if (close)
        QTest::mouseClick(close, Qt::LeftButton);
    else
        modal->close();
}

}  // namespace mireltest::testing
