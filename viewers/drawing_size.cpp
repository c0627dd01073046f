#include "viewers/drawing_size.h"

#include "viewers/diagram_limits.h"

#include <algorithm>
#include <cmath>

namespace mireltest {

QSize drawing_size(QSize wanted, qint64 most_bytes) {
    const QSize asked = wanted.expandedTo(QSize(1, 1));
    const qint64 most_pixels = most_bytes / bytes_per_pixel;
    if (qint64{asked.width()} * asked.height() <= most_pixels) return asked;
    if (most_pixels < 1) return {1, 1};
    const double scale = std::sqrt(double(most_pixels) / (double(asked.width()) * asked.height()));
    int width = std::max(1, int(asked.width() * scale));
    int height = std::max(1, int(asked.height() * scale));
    // A side held at one pixel leaves all the room to the other.
    if (height == 1) width = int(std::min<qint64>(asked.width(), most_pixels));
    if (width == 1) height = int(std::min<qint64>(asked.height(), most_pixels));
    // The square root is not exact: a last row or column may be over.
    while (qint64{width} * height > most_pixels) {
        if (width >= height)
            --width;
        else
            --height;
    }
    return {width, height};
}

}  // namespace mireltest
