#pragma once
// The desktop's own widget style, with one change in how, not what, it
// paints.

#include <QProxyStyle>

namespace mireltest {

// A tall vertical scroll bar is painted in bands of rows, each into a small
// picture that is then copied into place. Qt's raster painter hands a
// gradient fill taller than about a hundred rows to worker threads, which it
// starts the first time it needs them: the start-up screen's agreement box has
// a scroll bar that tall, and starting those threads was a third of the
// screen's first paint. A band is drawn by the desktop's style with the bar's
// whole geometry, only on a smaller picture, so the pixels are the ones the
// style paints in one go.
class program_style final : public QProxyStyle {
public:
    static constexpr int band_rows = 64;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace mireltest
