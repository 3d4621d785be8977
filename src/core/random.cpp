/*
 * Draws come from a splitmix64 sequence held in state_, unless tests have queued scripted draws,
 * which Next hands out first. Seed resets the sequence and drops any queued draws, so Script has
 * to come after Seed.
 */
#include "core/random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace veldane {

namespace {
// splitmix64: small, fast, and the same sequence on every platform.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    state_ = seed;
    scripted_.clear();
}

double Random::Next() {
    if (!scripted_.empty()) {
        double r = scripted_.front();
        scripted_.pop_front();
        return r;
    }
    // The top 53 bits times 2^-53 give a double in [0, 1), every value exactly representable.
    return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
}

int32_t Random::Below(int32_t n) {
    // With n = 6 and r = 0.5, the result is 3.
    return static_cast<int32_t>(std::floor(Next() * n));
}

void Random::Script(std::initializer_list<double> draws) {
    for (double d : draws) {
        // Written as a negation so that NaN is refused too.
        if (!(d >= 0.0 && d < 1.0)) throw std::invalid_argument("a scripted draw must lie in [0, 1)");
        scripted_.push_back(d);
    }
}

uint64_t Random::SeedFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace veldane
