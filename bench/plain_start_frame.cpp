// The second floor of the start-up: the start-up screen's first frame, the
// same window with the same controls, written the way a plain Qt Widgets
// program would write it. None of the program's code runs: no control table,
// no screen, no style of ours, no bank. What it shows is what the program's
// start-up screen shows with the built-in bank:
// - a fixed window of 9195 x 6045 twips (613 x 403 pixels), white, with the
//   caption the program gives it and the program's window icon;
// - the banner: the very pixels the program paints, drawn at build time from
//   its SVG (the build's generated picture source is compiled into this
//   program too), shown from where they lie without a copy or a decoder;
// - the title and author boxes, the labels, the agreement box with the whole
//   agreement (read from a Qt resource, as the program reads it), laid out
//   whole once the window is shown, and the two buttons;
// - the faces the program's fonts resolve to here (Liberation Sans, the
//   installed metric-compatible face), asked for by that name.
// Qt's own style paints it. It runs until it is closed (the benchmark's hook
// ends it at its first frame).
#include "kit/drawn_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace {

// The face the program's "Arial" and "MS Sans Serif" resolve to here.
const QString sans = QStringLiteral("Liberation Sans");

// The program designs in twips, 15 to a pixel.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect place(double left, double top, double width, double height) { return {px(left), px(top), px(width), px(height)}; }

QFont sans_font(double points, bool bold = false) {
    QFont font(sans);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QImage picture(const mireltest::drawn_picture& drawn) {
    return {reinterpret_cast<const uchar*>(drawn.pixels), drawn.width, drawn.height,
            drawn.width * qsizetype(sizeof(QRgb)),
            drawn.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied};
}

// A picture stretched over the whole widget.
class banner final : public QWidget {
public:
    banner(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

void white_background(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLineEdit* line_box(const QString& text, QRect where, const QString& name, QWidget& window) {
    auto* box = new QLineEdit(&window);
    box->setFrame(false);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setAccessibleName(name);
    box->setGeometry(where);
    white_background(*box);
    box->setText(text);
    box->setCursorPosition(0);
    return box;
}

QLabel* label(const QString& text, QRect where, QWidget& window) {
    auto* label = new QLabel(text, &window);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    return label;
}

QPushButton* button(const QString& text, QRect where, QWidget& window) {
    auto* button = new QPushButton(text, &window);
    button->setGeometry(where);
    button->setFont(sans_font(12, true));
    return button;
}

QString agreement() {
    QFile file(QStringLiteral(":/floor/agreement.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Every paragraph laid out at the box's width, so the scroll bar stands
// right at the first paint; the paragraphs in view keep their glyphs for it.
void lay_out_whole(QPlainTextEdit& box) {
    QTextDocument* text = box.document();
    QAbstractTextDocumentLayout* layout = text->documentLayout();
    const qreal shown_height = box.viewport()->height();
    qreal top = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (top < shown_height) block.layout()->setCacheEnabled(true);
        top += layout->blockBoundingRect(block).height();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(sans_font(8.25));
    QIcon icon;
    for (const mireltest::drawn_picture& size : mireltest::drawn::window_icon)
        icon.addPixmap(QPixmap::fromImage(picture(size)));
    QApplication::setWindowIcon(icon);

    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(px(9195), px(6045));
    white_background(window);
    window.setWindowTitle(QStringLiteral("Networking Practice 1.0    --  Mirel Test Engine 2.21"));

    auto* picture_area = new banner(picture(mireltest::drawn::banner), &window);
    picture_area->setGeometry(place(240, 120, 9165, 3150));
    picture_area->setAccessibleName(QStringLiteral("Banner"));
    QLineEdit* title = line_box(QString(), place(240, 3360, 4695, 435), QStringLiteral("Test name"), window);
    title->setFont(sans_font(18, true));
    title->setText(QStringLiteral("Networking Practice 1.0"));
    title->setCursorPosition(0);
    label(QStringLiteral("Written By"), place(1920, 3840, 855, 255), window);
    line_box(QStringLiteral("questions@example.org"), place(2880, 3840, 2055, 195), QStringLiteral("Author"), window);
    auto* text = new QPlainTextEdit(&window);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setReadOnly(true);
    text->setTabChangesFocus(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setAccessibleName(QStringLiteral("End-user agreement"));
    text->setGeometry(place(120, 4080, 4695, 1845));
    text->setFont(sans_font(8.25));
    white_background(*text);
    text->setPlainText(agreement());
    label(QStringLiteral("Do you agree to the license agreement to the left?"), place(5040, 4320, 3735, 255), window);
    QPushButton* agree = button(QStringLiteral("I Agree"), place(5040, 4680, 2175, 615), window);
    button(QStringLiteral("Exit"), place(7800, 4680, 1095, 615), window);
    agree->setDefault(true);

    // Centred on the display, its frame included.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QRect frame = window.frameGeometry();
        window.move(area.left() + (area.width() - frame.width()) / 2,
                    area.top() + (area.height() - frame.height()) / 2);
    }
    window.show();
    lay_out_whole(*text);
    agree->setFocus();
    return QApplication::exec();
}
