#include "setup/quiz_start_rules.h"

#include "base/conversions.h"
#include "base/random_source.h"

#include <algorithm>
#include <utility>

namespace mireltest {

std::int16_t time_limit_from_text(const QString& minutes_text) {
    const std::optional<double> minutes = text_to_number(minutes_text);
    if (!minutes) {
        // Beyond a double: a very long limit was meant, or, below zero, none at all.
        return reads_negative(minutes_text) ? std::int16_t{1} : longest_time_limit_minutes;
    }
    const std::optional<std::int16_t> whole = to_int16_half_even(*minutes);
    if (!whole) return *minutes > 0 ? longest_time_limit_minutes : std::int16_t{1};
    return std::clamp<std::int16_t>(*whole, 1, longest_time_limit_minutes);
}

std::int16_t question_draw(std::int16_t n, float r) {
    const float product = static_cast<float>(n) * r;
    const float shifted = product + 1.0f;
    const std::int16_t drawn = integer_part(shifted).value_or(n);
    return std::clamp<std::int16_t>(drawn, 1, std::max<std::int16_t>(n, 1));
}

void shuffle_question_order(bounded_array<std::int16_t, 0, 200>& order, std::int16_t n, random_source& random) {
    for (std::int16_t p = 1; p <= n; ++p) {
        const std::int16_t r = question_draw(n, random.next());
        std::swap(order[p], order[r]);
    }
}

}  // namespace mireltest
