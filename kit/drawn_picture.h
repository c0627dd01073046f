#pragma once
// Pictures drawn from the program's SVG files (resources/) at build time
// (tools/render_picture) and compiled in as the very pixels a screen paints:
// showing one costs no decoding, no image plugin, no copy and no drawing of
// the SVG, which were together a fifth of the start-up.

#include <QImage>
#include <QRgb>

#include <array>

namespace mireltest {

struct drawn_picture {
    int width = 0;
    int height = 0;
    bool opaque = false;
    // width * height pixels, row by row: 0xffRRGGBB when opaque, else
    // premultiplied 0xAARRGGBB.
    const QRgb* pixels = nullptr;
};

// The picture as an image that reads the compiled-in pixels where they lie.
QImage image_of(const drawn_picture& picture);

namespace drawn {

// The start-up screen's banner at the size of its picture control.
extern const drawn_picture banner;
// The window icon in the sizes window managers ask for, smallest first.
extern const std::array<drawn_picture, 5> window_icon;

}  // namespace drawn

}  // namespace mireltest
