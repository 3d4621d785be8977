#pragma once
// The game's one random generator. Every draw is a uniform r with 0 <= r < 1;
// every random amount is a base plus the whole part of r * n.

#include <cstdint>
#include <cstddef>
#include <deque>
#include <initializer_list>

namespace veldane {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    // A uniform number in [0, 1). Scripted draws, if any, come first.
    double Next();
    // floor(Next() * n): 0..n-1.
    int32_t Below(int32_t n);

    // Tests queue exact draws; each must lie in [0, 1).
    void Script(std::initializer_list<double> draws);
    size_t ScriptedLeft() const { return scripted_.size(); }

    // The generator's state, which decides every draw to come (scripted draws aside).
    uint64_t State() const { return state_; }

    // A seed from the clock, different on every run.
    static uint64_t SeedFromClock();

private:
    uint64_t state_ = 0;
    std::deque<double> scripted_;
};

}  // namespace veldane
