#pragma once
// The time limit of a timed run: the minutes left as the caption shows them
// and whether the limit has passed. Seconds are counted in a wide integer,
// so every limit a run can have (up to 32767 minutes) is counted exactly.

#include <QString>

#include <cstdint>

namespace mireltest {

// The minutes left in whole tenths, the rest of a tenth cut, never rounded
// up (30 minutes, 125 s elapsed: 27.9; 6 s elapsed: 29.9).
double minutes_left(std::int16_t limit_minutes, std::int64_t elapsed_seconds);

// "<caption>       Time Left: 27.9 min." (seven blanks before "Time").
QString time_left_caption(const QString& caption, double minutes_left);

// True once more seconds have elapsed than the limit holds; at exactly the
// limit the run goes on.
bool limit_passed(std::int16_t limit_minutes, std::int64_t elapsed_seconds);

}  // namespace mireltest
