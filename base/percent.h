#pragma once
// A share as a whole percentage, as the live score and the results both
// show it.

#include <QString>

namespace mireltest {

// Whole percent of `part` in `whole`: the division first, in double
// precision, then times 100, the fraction dropped (29 of 50 -> 57); 0 when
// `whole` is not at least 1.
int whole_percent(int part, int whole);

// " 75%".
QString percent_text(int percent);

}  // namespace mireltest
