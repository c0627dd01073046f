#pragma once
// Rules of the quiz start: the time limit taken from the minutes box and the
// shuffle of the run order.

#include <QString>

#include <cstdint>
#include <vector>

namespace mireltest {

class random_source;

// The longest limit a run can have: the largest 16-bit number of minutes
// (the time check counts its seconds in a wider integer).
inline constexpr std::int16_t longest_time_limit_minutes = 32767;

// The minutes box read as a number, to the nearest whole minute (a half to
// the even neighbour), at least 1. A number beyond the 16-bit range or a
// double's gives the longest limit, or 1 minute when it is negative.
std::int16_t time_limit_from_text(const QString& minutes_text);

// One draw of the run-order shuffle: the whole part of n * r + 1 in single
// precision, kept within 1..n for every r in [0, 1) (rounding can otherwise
// reach n + 1 when r is just below 1).
std::int16_t question_draw(std::int16_t n, float r);

// The run order of a quiz of `questions` questions: 1, 2, ... in turn.
std::vector<int> run_order(int questions);

// The run order shuffled: each position p from 1 to n in turn is swapped
// with a drawn position (which may be p itself or lie before it); n draws.
void shuffle_question_order(std::vector<int>& order, random_source& random);

}  // namespace mireltest
