#pragma once
// The verdict on an answer: the last one judged in a run, and the one whose
// lines the answer window shows.

#include <cstdint>

namespace mireltest {

enum class verdict : std::int16_t {
    none = 0,  // nothing judged yet in this program's life
    right = 1,
    wrong = 99,
};

}  // namespace mireltest
