#pragma once
// One line of a benchmark's table: how many times a step was timed, its
// median and its worst, in microseconds.

#include <algorithm>
#include <cstdio>
#include <vector>

namespace mireltest::bench {

inline void report(const char* what, std::vector<double> values) {
    if (values.empty()) {
        std::printf("%s: 0 times\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%s: %zu times, median %.0f us, worst %.0f us\n", what, values.size(), values[values.size() / 2],
                values.back());
}

}  // namespace mireltest::bench
