/*
 * Counts the choices a question arranges and shuffles a 1-based order of that many positions by
 * drawing one random number per position.
 */
#include "run/choice_arrangement.h"

#include "base/conversions.h"
#include "base/random_source.h"

#include <algorithm>
#include <utility>

namespace mireltest {

int arranged_count(const bank_question& question) {
    // Choice questions arrange their choices; typed questions arrange their accepted answers.
    return static_cast<int>(asks_choices(question.kind) ? question.choices.size() : question.accepted_answers.size());
}

std::int16_t choice_draw(std::int16_t count, float r) {
    const float product = r * static_cast<float>(count);
    // For count 4 and r 0.6, the product is 2.4 and the draw is 2 + 1 = 3. If integer_part gives
    // no value, the draw is count + 1, which the clamp brings back to count.
    const std::int16_t drawn = static_cast<std::int16_t>(integer_part(product).value_or(count) + 1);
    // With count 0 the upper bound is raised to 1, so the clamp never gets an empty range.
    return std::clamp<std::int16_t>(drawn, 1, std::max<std::int16_t>(count, 1));
}

choice_order arrange_choice_order(int count, bool shuffle, random_source& random) {
    choice_order order = identity_order();
    // No shuffle means no random numbers are drawn.
    if (!shuffle) return order;
    const auto draws = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) std::swap(order[k], order[choice_draw(draws, random.next())]);
    return order;
}

}  // namespace mireltest
