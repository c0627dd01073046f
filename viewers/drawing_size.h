#pragma once
// The size a vector picture is drawn at: the size asked for, made smaller in
// proportion when its pixels would take more memory than is left for them.

#include <QSize>

namespace mireltest {

// `wanted` (at least 1 x 1), scaled down keeping its proportions so that
// width x height x 4 bytes fits in `most_bytes`; never below 1 x 1.
QSize drawing_size(QSize wanted, qint64 most_bytes);

}  // namespace mireltest
