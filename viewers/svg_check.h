#pragma once
// An SVG diagram read by this program before Qt's SVG reader sees it, and the
// text that reader is given instead of the file.
//
// Left to itself, Qt's reader opens every file an <image> names, relative to
// the SVG's folder or anywhere at all, decodes it with no bound on the
// pictures together, and draws an SVG named there by reading it the same way:
// an SVG that names itself, or two that name each other, recurse until the
// stack overflows. An xml-stylesheet instruction makes it read a style sheet
// of any name from the working folder. So the text is read here first and
// written out again for Qt:
//   - no document type, no processing instruction, no comment (the entities
//     the document declares are already expanded by the reading; an entity
//     naming another, or entities that could expand past the text limit,
//     refuse the SVG before any is expanded);
//   - no element with more attributes than svg_most_attributes;
//   - every picture an <image> holds or names is checked here and given to Qt
//     inline, as data: the file it names must lie within the root folder, and
//     a picture must be a raster one (PNG, JPEG, ...) whose size its reader
//     tells before decoding: an SVG inside an SVG is refused, so nothing can
//     recurse; a picture that cannot be had is left out, as Qt leaves out one
//     it cannot read;
//   - the elements and the pictures' pixels are counted against what an SVG
//     may build (diagram_limits.h), and the text written out stays within the
//     text limit.
// Qt is then given these bytes from memory, so it never opens a file itself.

#include <QByteArray>
#include <QString>

#include <functional>

namespace mireltest {

enum class svg_verdict {
    usable,
    not_a_picture,     // not well-formed XML, or a picture inside it is itself an SVG
    too_much_text,     // more than the text limit, unpacked or with its pictures put in
    too_much_content,  // its elements and pictures would take more than an SVG may build
    reaches_outside,   // an <image> names a file outside the root folder
};

struct checked_svg {
    svg_verdict verdict = svg_verdict::not_a_picture;
    QByteArray text;     // for Qt, when usable
    qint64 content = 0;  // what Qt will build from it, in bytes, as counted here
    QString reference;   // the name that reaches outside, as written
};

// A file an <image> names, read for the check.
struct named_picture {
    enum class found { read, missing, outside, too_large };
    found what = found::missing;  // missing: no usable ordinary file of that name
    QByteArray bytes;
};

// Reads the file an <image> names (as written, trimmed).
using picture_reader = std::function<named_picture(const QString& name)>;

// Checks an SVG's text (already unpacked) and writes the text Qt is given.
checked_svg check_svg(const QByteArray& text, const picture_reader& read_named);

}  // namespace mireltest
