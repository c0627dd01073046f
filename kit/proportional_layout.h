#pragma once
// Keeps the controls of a sizable window in proportion to the window. At
// load, record_layout notes the window's size and each control's design
// geometry and font (as whole numbers, a half going to the even neighbour);
// on every resize, scale_layout places each control again from those design
// values, so repeated resizing never drifts. Places and sizes follow the
// window's width and height separately; fonts follow the smaller factor.
//
// The controls are paired with the table's slots by their place in the
// window's creation order, not by name. The table has 50 slots (1 to 50):
// controls after the 50th are neither recorded nor scaled.

#include "base/bounded_array.h"

#include <QObject>

#include <cstdint>
#include <span>

class QWidget;

namespace mireltest {

struct control_layout {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t FontSize = 0;
    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y1 = 0;
    std::int16_t y2 = 0;

    bool operator==(const control_layout&) const = default;
};

class proportional_layout {
public:
    // Slot 0 is never used.
    using table = bounded_array<control_layout, 0, 50>;

    // Run from the window's load handler, while the window has its design size.
    void record_layout(const QWidget& window, std::span<QObject* const> controls);
    // Run whenever the window's size changes (see resize_events.h).
    void scale_layout(const QWidget& window, std::span<QObject* const> controls) const;

    double design_width() const { return design_width_; }
    std::int16_t design_height() const { return design_height_; }
    const table& design_layout() const { return design_layout_; }

private:
    double design_width_ = 0;
    std::int16_t design_height_ = 0;
    // A field whose property the control lacks keeps what it held (zero).
    table design_layout_{};
};

}  // namespace mireltest
