#pragma once
// Loading a diagram: a picture file in any format Qt's image readers take
// (BMP, GIF, JPEG, PNG, icons and cursors, SVG, TIFF, WebP and more), found
// where the bank's file names lead (a bank file's own folder; the working
// folder for the compiled bank). A file that is no picture, is cut short or
// claims an enormous size is refused before it can take the program's memory;
// an SVG is read and checked here before Qt draws it (svg_check.h), and the
// files it names must lie within the same folder.

#include "viewers/diagram_limits.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

namespace mireltest {

enum class diagram_outcome {
    loaded,
    missing,          // no ordinary file of that name: nothing is shown and nothing said
    unreadable,       // it exists but could not be opened or read
    not_a_picture,    // no reader takes it, its data is damaged or cut short, or an SVG holds an SVG
    too_large,        // it would take more memory than a diagram may (see `exceeded`)
    reaches_outside,  // an SVG names a file outside the folder its files must lie in
    outside,          // a bank file's name that leads out of its folder: never read
};

// Which limit a diagram that is too large passed.
enum class diagram_limit {
    pixels,       // a raster picture declares more pixels than the allocation limit allows
    svg_text,     // an SVG's text, unpacked or with the pictures it names put in
    svg_content,  // what Qt would build from an SVG: its elements and pictures
};

struct diagram_picture {
    diagram_outcome outcome = diagram_outcome::missing;
    QImage image;
    QSize declared;                                  // the size a raster file declares, when known
    diagram_limit exceeded = diagram_limit::pixels;  // when too large
    QString reference;                               // the name an SVG reaches outside with
};

// Loads the picture at `path`. The files an SVG names must lie in `root` or
// below it. Vector pictures (SVG) are drawn at `vector_size`, which the
// caller makes larger than the area they will be stretched over so they stay
// sharp, or smaller in proportion when the drawing would not fit in what the
// SVG leaves of the allocation limit; files holding several pictures (icons,
// cursors) give their largest, in the most colours.
diagram_picture load_diagram(const QString& path, const QString& root, QSize vector_size);
// The same for a picture a bank file holds in itself, read from memory; the
// files an SVG of it names are taken from `root`.
diagram_picture load_held_diagram(const QByteArray& bytes, const QString& root, QSize vector_size);

struct picture_choice {
    QSize size;
    int bits_per_pixel = 0;
};

// The picture of a file to show: the largest, and of equally large ones the
// one with more colours; the first of equals. -1 when there are none.
int best_picture(std::span<const picture_choice> choices);

// What the user is told when a diagram cannot be shown; empty when there is
// nothing to tell (loaded, or missing). `name` as the question gives it.
QString diagram_problem_text(const diagram_picture& picture, const QString& name);

}  // namespace mireltest
