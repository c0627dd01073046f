/*
 * Wraps a compiled-in picture in a QImage over its own pixels, without copying; a picture with no
 * pixels or no size gives a null image.
 */
#include "kit/drawn_picture.h"

namespace mireltest {

QImage image_of(const drawn_picture& picture) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return {};
    return {reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
            picture.width * qsizetype(sizeof(QRgb)),
            picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied};
}

}  // namespace mireltest
