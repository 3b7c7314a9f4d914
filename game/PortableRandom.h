// The game's pseudo-random generator: an additive feedback generator that gives, for every seed,
// the very numbers of the GNU C library's rand. It is built into the game so that one clock gives
// one galaxy on every platform, whatever the platform's own rand.
#pragma once

#include <cstdint>

class PortableRandom {
public:
    // The largest draw.
    static constexpr int MAX_DRAW = 2147483647;

    PortableRandom() { seed(1); }
    void seed(unsigned value);
    // From 0 to MAX_DRAW.
    int next();

private:
    static constexpr int DEGREE = 31;
    static constexpr int SEPARATION = 3;

    std::uint32_t state[DEGREE] = {};
    int front = SEPARATION;
    int rear = 0;
};
