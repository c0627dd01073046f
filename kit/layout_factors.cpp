/*
 * Works out width and height factors from the design size to the current size; the font factor is
 * the smaller of the two.
 */
#include "kit/layout_factors.h"

namespace mireltest {

layout_factors scale_factors(double design_width, std::int16_t design_height, double width, double height) {
    layout_factors factors;
    // A design size of zero or less leaves that factor at its default rather than dividing by it.
    if (design_width > 0) factors.width = width / design_width;
    if (design_height > 0) factors.height = height / static_cast<double>(design_height);
    factors.font = factors.height;
    if (factors.width < factors.height) factors.font = factors.width;
    return factors;
}

}  // namespace mireltest
