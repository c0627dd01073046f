#include "kit/picture_control.h"

#include <QImageReader>
#include <QPainter>

namespace mireltest {

picture_control::picture_control(QWidget* parent) : QWidget(parent) {}

void picture_control::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

bool picture_control::load_picture(const QString& path) {
    QImageReader reader(path);
    const QSize natural = reader.size();
    // Vector pictures are drawn at twice the control's size so a stretch or
    // a HiDPI screen keeps them sharp; bitmaps keep their own size.
    if (reader.format() == "svg" && natural.isValid()) reader.setScaledSize(size() * 2);
    QImage image = reader.read();
    if (image.isNull()) return false;
    set_picture(image);
    return true;
}

void picture_control::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

}  // namespace mireltest
