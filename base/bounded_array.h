#pragma once
// A fixed array indexed First..Last, as the program's tables are declared
// (question slots 0 to 1000, choices 0 to 6, run positions 0 to 200). Every
// access is tested against the bounds: an index outside them is a fault of
// the program (cannot_happen), never a read or write outside the table.

#include "base/cannot_happen.h"

#include <array>
#include <cstddef>
#include <string>

namespace mireltest {

// The offset of `index` in a table indexed First..Last; an index outside
// them is reported as a fault of the program.
template <int First, int Last>
std::size_t checked_offset(int index) {
    if (index < First || index > Last) {
        const std::string what =
            "index " + std::to_string(index) + " outside " + std::to_string(First) + ".." + std::to_string(Last);
        cannot_happen(what.c_str());
    }
    return static_cast<std::size_t>(index - First);
}

template <typename T, int First, int Last>
class bounded_array {
    static_assert(First <= Last);

public:
    static constexpr int first = First;
    static constexpr int last = Last;

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    T& operator[](int index) { return items_[offset(index)]; }
    const T& operator[](int index) const { return items_[offset(index)]; }

    void fill(const T& value) { items_.fill(value); }

    bool operator==(const bounded_array&) const = default;

private:
    static std::size_t offset(int index) { return checked_offset<First, Last>(index); }

    std::array<T, static_cast<std::size_t>(Last - First + 1)> items_{};
};

}  // namespace mireltest
