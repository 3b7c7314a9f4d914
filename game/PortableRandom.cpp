#include "game/PortableRandom.h"

namespace {
// The first draws of a fresh seed are still close to the seeding; they are thrown away.
constexpr int WARM_UP_DRAWS = 310;
constexpr std::int32_t MODULUS = 2147483647;
}  // namespace

void PortableRandom::seed(unsigned value) {
    if (value == 0) {
        value = 1;
    }
    state[0] = value;
    // 16807 * word mod (2^31 - 1) without overflow, on the seed taken as a signed 32-bit word.
    auto word = static_cast<std::int32_t>(value);
    for (int i = 1; i < DEGREE; ++i) {
        const std::int32_t high = word / 127773;
        const std::int32_t low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) {
            word += MODULUS;
        }
        state[i] = static_cast<std::uint32_t>(word);
    }
    front = SEPARATION;
    rear = 0;
    for (int i = 0; i < WARM_UP_DRAWS; ++i) {
        next();
    }
}

int PortableRandom::next() {
    state[front] += state[rear];
    const std::uint32_t value = state[front] >> 1;
    front = (front + 1) % DEGREE;
    rear = (rear + 1) % DEGREE;
    return static_cast<int>(value);
}
