#pragma once
// Loading a diagram: a picture file in any format Qt's image readers take
// (BMP, GIF, JPEG, PNG, icons and cursors, SVG, TIFF, WebP and more), named as
// the question stores it and looked up from the current working directory.
// A file that is no picture, is cut short or claims an enormous size is
// refused before it can take the program's memory.

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

namespace mireltest {

// The most memory one decoded diagram may take: room for a 24-megapixel
// photograph, far more than a network drawing needs.
inline constexpr int diagram_allocation_limit_mb = 128;

enum class diagram_outcome {
    loaded,
    missing,        // no ordinary file of that name: nothing is shown and nothing said
    unreadable,     // it exists but could not be opened or read
    not_a_picture,  // no reader takes it, or its data is damaged or cut short
    too_large,      // it declares more pixels than the allocation limit allows
};

struct diagram_picture {
    diagram_outcome outcome = diagram_outcome::missing;
    QImage image;
    QSize declared;  // the size the file declares, when known
};

// Loads the picture. Vector pictures (SVG) are drawn at `vector_size`, which
// the caller makes larger than the area they will be stretched over so they
// stay sharp; files holding several pictures (icons, cursors) give their
// largest, in the most colours.
diagram_picture load_diagram(const QString& name, QSize vector_size);

struct picture_choice {
    QSize size;
    int bits_per_pixel = 0;
};

// The picture of a file to show: the largest, and of equally large ones the
// one with more colours; the first of equals. -1 when there are none.
int best_picture(std::span<const picture_choice> choices);

// What the user is told when a diagram cannot be shown; empty when there is
// nothing to tell (loaded, or missing).
QString diagram_problem_text(const diagram_picture& picture, const QString& name);

}  // namespace mireltest
