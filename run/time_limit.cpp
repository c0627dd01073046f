#include "run/time_limit.h"

#include "shell/conversions.h"

#include <cmath>

namespace mireltest {

double minutes_left(std::int16_t limit_minutes, std::int64_t elapsed_seconds) {
    // Whole tenths of a minute left, the part of a tenth cut: the caption
    // never shows more time than there is.
    const std::int64_t seconds_left = static_cast<std::int64_t>(limit_minutes) * 60 - elapsed_seconds;
    return std::floor(static_cast<double>(seconds_left) * 10.0 / 60.0) / 10.0;
}

QString time_left_caption(const QString& caption, double minutes_left) {
    return caption + QStringLiteral("       Time Left:") + number_to_text(minutes_left) + QStringLiteral(" min.");
}

bool limit_passed(std::int16_t limit_minutes, std::int64_t elapsed_seconds) {
    const std::int64_t limit_seconds = static_cast<std::int64_t>(limit_minutes) * 60;
    return limit_seconds - elapsed_seconds < 0;
}

}  // namespace mireltest
