#pragma once
// The order in which a question's choices are shown: position k shows the
// question's choice order[k]. Only the first `count` positions (the choices
// the question has) take part in a shuffle; the others keep their own.

#include "context/quiz_run.h"

#include <cstdint>

namespace mireltest {

class random_source;

// How many choices a position arranges: a typed question's accepted answers
// are arranged as choices are.
int arranged_count(const bank_question& question);

// One draw of the choice shuffle: the whole part of r * count in single
// precision, plus 1, kept within 1..count for every r in [0, 1).
std::int16_t choice_draw(std::int16_t count, float r);

// Identity order; when `shuffle`, each position k from 1 to count in turn is
// swapped with a drawn position (count draws).
choice_order arrange_choice_order(int count, bool shuffle, random_source& random);

}  // namespace mireltest
