#include "base/percent.h"

#include "base/conversions.h"

#include <cmath>

namespace mireltest {

int whole_percent(int part, int whole) {
    // Any use of the results screen loads it, also before the start-up has
    // set the quiz size: no questions give no percent, never a NaN made int.
    if (whole <= 0) return 0;
    const double share = static_cast<double>(part) / static_cast<double>(whole);
    return static_cast<int>(std::floor(share * 100.0));
}

QString percent_text(int percent) { return number_to_text(percent) + u'%'; }

}  // namespace mireltest
