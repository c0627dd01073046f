/*
 * Paints a tall vertical scroll bar in horizontal bands. For each band, the base style draws the
 * whole bar into an offscreen image, translated so that only that band's rows land on it. The
 * image is then copied onto the real painter. Every other control, and any bar that fails the band
 * test, is painted by the base style directly.
 */
#include "kit/program_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>

namespace mireltest {

namespace {

// Only where a band's rows are the device's rows: at another scale or under a
// transformation the band edges could fall between device pixels.
bool paints_in_bands(const QStyleOptionSlider& bar, const QPainter& painter) {
    return bar.orientation == Qt::Vertical && bar.rect.height() > program_style::band_rows && painter.device() &&
           painter.device()->devicePixelRatio() == 1.0 && painter.worldTransform().type() <= QTransform::TxTranslate;
}

}  // namespace

void program_style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !painter || !paints_in_bands(*bar, *painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect whole = bar->rect;
    for (int top = whole.top(); top <= whole.bottom(); top += band_rows) {
        // The last band takes only the rows left over: a 150-row bar starting at row 0 gives bands
        // of 64, 64 and 22 rows.
        QImage band(whole.width(), qMin(band_rows, whole.bottom() + 1 - top), QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::transparent);
        {
            QPainter band_painter(&band);
            band_painter.translate(-whole.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &band_painter, widget);
        }
        painter->drawImage(QPoint(whole.left(), top), band);
    }
}

}  // namespace mireltest
