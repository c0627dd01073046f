#pragma once
// The order in which a question's choices are shown: position k shows the
// record's choice order[k]. Only the first `count` positions (the non-empty
// choices) take part in a shuffle; the others keep their own choice.

#include "bank/question_record.h"
#include "base/bounded_array.h"

#include <cstdint>

namespace mireltest {

class random_source;

using choice_order = bounded_array<std::int16_t, 0, 6>;

// The number of choices 1 to 6 whose text is not empty after trimming blanks.
std::int16_t count_choices(const question_record& record);

// One draw of the choice shuffle: the whole part of r * count in single
// precision, plus 1, kept within 1..count for every r in [0, 1).
std::int16_t choice_draw(std::int16_t count, float r);

// Identity order; when `shuffle`, each position k from 1 to count in turn is
// swapped with a drawn position (count draws).
choice_order arrange_choice_order(std::int16_t count, bool shuffle, random_source& random);

}  // namespace mireltest
