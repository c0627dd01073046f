/*
 * Works out, from a limit in minutes and the elapsed seconds, the minutes the caption shows and
 * whether the limit has passed.
 */
#include "run/time_limit.h"

#include "base/conversions.h"

namespace mireltest {

double minutes_left(std::int16_t limit_minutes, std::int64_t elapsed_seconds) {
    const std::int64_t tenths_elapsed = elapsed_seconds * 10 / 60;
    const std::int64_t tenths_left = static_cast<std::int64_t>(limit_minutes) * 10 - tenths_elapsed;
    return static_cast<double>(tenths_left) / 10.0;
}

QString time_left_caption(const QString& caption, double minutes_left) {
    return caption + QStringLiteral("       Time Left:") + number_to_text(minutes_left) + QStringLiteral(" min.");
}

bool limit_passed(std::int16_t limit_minutes, std::int64_t elapsed_seconds) {
    // A limit of 30 minutes is 1800 s: at 1800 s elapsed the difference is 0 and the run goes on,
    // and at 1801 s it is -1 and the limit has passed.
    const std::int64_t limit_seconds = static_cast<std::int64_t>(limit_minutes) * 60;
    return limit_seconds - elapsed_seconds < 0;
}

}  // namespace mireltest
