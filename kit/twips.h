#pragma once
// Window and control geometry is designed in twips: 1440 to the inch, so 15
// to a logical pixel at 96 logical dots per inch. Qt's device pixel ratio
// takes logical pixels on to HiDPI screens.

#include <QRect>

#include <cmath>

namespace mireltest {

inline constexpr double twips_per_pixel = 15.0;

inline int twips_to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }
inline double pixels_to_twips(int pixels) { return pixels * twips_per_pixel; }

inline QRect twips_rect(double left, double top, double width, double height) {
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height)};
}

}  // namespace mireltest
