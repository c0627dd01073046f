#pragma once
// The program's pseudo-random numbers: uniform single-precision values in
// [0, 1), from a generator that certain steps reseed from the clock. Tests
// give the program a scripted source so every order is reproducible.

#include <cstdint>
#include <random>

namespace mireltest {

class random_source {
public:
    virtual ~random_source() = default;
    virtual void reseed_from_clock() = 0;
    // A value in [0, 1): never 1.
    virtual float next() = 0;
};

class clock_seeded_random final : public random_source {
public:
    clock_seeded_random();
    void reseed_from_clock() override;
    float next() override;

private:
    std::mt19937 generator_;
};

}  // namespace mireltest
