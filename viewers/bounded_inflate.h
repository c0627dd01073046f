#pragma once
// Unpacking a gzip stream (a compressed SVG, .svgz) with a hard limit on what
// it unpacks to. A few megabytes of gzip can unpack to gigabytes; unpacking
// stops as soon as the limit is passed, so such a file costs the limit and no
// more.

#include <QByteArray>
#include <QByteArrayView>

namespace mireltest {

enum class inflate_outcome {
    unpacked,
    damaged,    // not gzip, or cut short, or its data or check sum are wrong
    too_large,  // it unpacks to more than the limit
};

struct inflated_bytes {
    inflate_outcome outcome = inflate_outcome::damaged;
    QByteArray bytes;  // the unpacked bytes, when unpacked
};

// Unpacks the first gzip member of `packed`; what follows it is ignored.
inflated_bytes inflate_gzip(QByteArrayView packed, qsizetype limit);

// True when the bytes begin as a gzip stream does.
bool looks_gzipped(QByteArrayView bytes);

}  // namespace mireltest
