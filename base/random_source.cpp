#include "base/random_source.h"

#include <chrono>

namespace mireltest {

clock_seeded_random::clock_seeded_random() { reseed_from_clock(); }

void clock_seeded_random::reseed_from_clock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

float clock_seeded_random::next() {
    // 24 random bits make every value exactly representable in a float and
    // keep the result below 1.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace mireltest
