#pragma once
// Bytes packed as a gzip file, as an .svgz is: what the diagram tests feed
// the reader of compressed SVGs.

#include <QByteArray>

namespace mireltest::testing {

// Empty when zlib cannot pack them.
QByteArray gzipped(const QByteArray& bytes);

}  // namespace mireltest::testing
