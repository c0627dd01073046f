#pragma once
// How much a sizable window has grown or shrunk since it loaded, along each
// axis, and the factor its fonts follow.

#include <cstdint>

namespace mireltest {

struct layout_factors {
    double width = 0;   // places and sizes along the horizontal axis
    double height = 0;  // places and sizes along the vertical axis
    double font = 0;    // font sizes: the smaller of the two, so text never outgrows its control

    bool operator==(const layout_factors&) const = default;
};

// The window's current outer size (twips) against its size at load. A design
// side of zero or less gives that axis the factor 0 rather than a division
// by zero: no window of the program loads at such a size.
layout_factors scale_factors(double design_width, std::int16_t design_height, double width, double height);

}  // namespace mireltest
