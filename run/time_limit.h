#pragma once
// The time limit of a timed run: the minutes left as the caption shows them
// and whether the limit has passed. Seconds are counted in a wide integer,
// so every limit a run can have (up to 32767 minutes) is counted exactly.

#include <QString>

#include <cstdint>

namespace mireltest {

// The minutes left: the elapsed time is counted in whole tenths of a minute
// (six seconds each, the rest of a tenth cut), so the caption drops by 0.1
// every six seconds (30 minutes: 30 for the first five seconds, 29.9 from
// the sixth, 28 at 125 s). Counted in whole tenths and divided once, so the
// value is the nearest double to its one decimal and shows no noise of
// binary fractions (.9, never .899999999999999).
double minutes_left(std::int16_t limit_minutes, std::int64_t elapsed_seconds);

// "<caption>       Time Left: 28 min." (seven blanks before "Time").
QString time_left_caption(const QString& caption, double minutes_left);

// True once more seconds have elapsed than the limit holds; at exactly the
// limit the run goes on.
bool limit_passed(std::int16_t limit_minutes, std::int64_t elapsed_seconds);

}  // namespace mireltest
