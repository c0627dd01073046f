#include "run/choice_arrangement.h"

#include "base/conversions.h"
#include "base/random_source.h"

#include <algorithm>
#include <utility>

namespace mireltest {

std::int16_t count_choices(const question_record& record) {
    std::int16_t count = 0;
    for (int k = 1; k <= 6; ++k)
        if (!is_blank(record.choice_text[k])) ++count;
    return count;
}

std::int16_t choice_draw(std::int16_t count, float r) {
    const float product = r * static_cast<float>(count);
    const std::int16_t drawn = static_cast<std::int16_t>(integer_part(product).value_or(count) + 1);
    return std::clamp<std::int16_t>(drawn, 1, std::max<std::int16_t>(count, 1));
}

choice_order arrange_choice_order(std::int16_t count, bool shuffle, random_source& random) {
    choice_order order;
    for (std::int16_t k = 1; k <= 6; ++k) order[k] = k;
    if (!shuffle) return order;
    for (std::int16_t k = 1; k <= count; ++k) std::swap(order[k], order[choice_draw(count, random.next())]);
    return order;
}

}  // namespace mireltest
