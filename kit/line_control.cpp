/*
 * Stores a line's end points in twips, fits the widget to their bounding box in pixels, and paints
 * the line shifted into that box; mouse events pass through to whatever lies beneath.
 */
#include "kit/line_control.h"

#include "kit/twips.h"

#include <QPainter>

#include <algorithm>

namespace mireltest {

line_control::line_control(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void line_control::set_end_points(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int left = twips_to_pixels(std::min(x1, x2));
    const int top = twips_to_pixels(std::min(y1, y2));
    // The +1 keeps a level or upright line visible: two ends at x = 10 pixels give a box one pixel
    // wide, not zero.
    setGeometry(left, top, twips_to_pixels(std::max(x1, x2)) - left + 1, twips_to_pixels(std::max(y1, y2)) - top + 1);
    update();
}

void line_control::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twips_to_pixels(x1_), twips_to_pixels(y1_)) - origin,
                     QPoint(twips_to_pixels(x2_), twips_to_pixels(y2_)) - origin);
}

}  // namespace mireltest
