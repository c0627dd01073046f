#pragma once
// How much of the program's memory one diagram may take, and how that is
// counted before anything is built. A raster picture is measured by its
// declared size before it is decoded. An SVG is read by this program first:
// its text is bounded, and what Qt would build from it (every element, every
// picture it holds) is counted before Qt sees any of it; what is left of the
// limit bounds the size it is drawn at.

#include <QtGlobal>

namespace mireltest {

// The most memory one decoded diagram may take: room for a 24-megapixel
// photograph, far more than a network drawing needs.
inline constexpr int diagram_allocation_limit_mb = 128;
inline constexpr qint64 diagram_allocation_limit_bytes = qint64{diagram_allocation_limit_mb} * 1024 * 1024;

// Decoded as 32 bits a pixel, the most any reader here gives.
inline constexpr qint64 bytes_per_pixel = 4;

// An SVG's text, unpacked and with the pictures it names put in. Drawings
// exported from diagram editors are tens or hundreds of kilobytes; an SVG
// holding a few photographs a few megabytes.
inline constexpr qsizetype svg_text_limit = qsizetype{8} * 1024 * 1024;

// What an SVG may build: its elements and the pictures it holds. A quarter of
// the limit is always left for the drawing, so a diagram that is accepted is
// drawn large enough to read.
inline constexpr qint64 svg_content_limit = diagram_allocation_limit_bytes / 4 * 3;

// What Qt's SVG reader builds for one element, counted high: a path with its
// style took 6 KB (Qt 6.4), other elements 0.4 to 2 KB. At this price
// 12,288 elements fit, several times what a drawing of a network holds, while
// 16 MB of "<g/>" (4 million elements) took Qt 1.7 GB.
inline constexpr qint64 svg_element_cost = qint64{8} * 1024;

// Attributes of one SVG element. Drawing programs write a few dozen at most
// (an editor's own view settings); the XML reader's time grows with the
// square of an element's attributes, and at this limit 8 MiB of them read
// in about twice the time of attributes spread over many elements.
inline constexpr int svg_most_attributes = 256;

}  // namespace mireltest
