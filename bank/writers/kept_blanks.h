#pragma once
// HTML gathers a run of blanks into one and drops those at a line's ends; a
// line written as HTML keeps them as no-break spaces, which the readers of
// the HTML formats read back as blanks.

#include <QString>

namespace mireltest {

// `line` with each blank that begins or ends it or follows another made a
// no-break space (U+00A0).
QString with_blanks_kept(const QString& line);

}  // namespace mireltest
