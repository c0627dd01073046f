#include "setup/quiz_start_rules.h"

#include "base/conversions.h"
#include "base/random_source.h"

#include <algorithm>
#include <numeric>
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

std::vector<int> run_order(int questions) {
    std::vector<int> order(static_cast<std::size_t>(std::max(questions, 0)));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

void shuffle_question_order(std::vector<int>& order, random_source& random) {
    const auto n = static_cast<std::int16_t>(order.size());
    for (std::int16_t p = 1; p <= n; ++p) {
        const std::int16_t r = question_draw(n, random.next());
        std::swap(order[static_cast<std::size_t>(p - 1)], order[static_cast<std::size_t>(r - 1)]);
    }
}

}  // namespace mireltest
