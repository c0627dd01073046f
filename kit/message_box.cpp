#include "kit/message_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace mireltest {

namespace {

// What a title bar holds besides the title: the window's icon and up to
// three buttons, each about as wide as the bar is tall, and the margins.
constexpr int title_bar_furniture = 144;

// A window manager writes the title in the title bar, in a larger, bold
// face, beside the bar's icon and buttons. A box only as wide as a short
// message ("Time has expired") leaves the title no room, and the bar shows
// "..." instead: the box is made wide enough for both.
void leave_room_for_the_title(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont title_face = box.font();
    title_face.setBold(true);
    title_face.setPointSizeF(title_face.pointSizeF() * 1.25);
    const int room = QFontMetrics(title_face).horizontalAdvance(box.windowTitle()) + title_bar_furniture;
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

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
    leave_room_for_the_title(*box);
    box->exec();
    delete box.data();
}

}  // namespace mireltest
