/*
 * Shapes raw draws, taken from a replacement source if one is set and otherwise from the
 * generator, into integers, reals and chances.
 */
#include "game/Random.h"

#include <utility>

#include "game/PortableRandom.h"

namespace {
PortableRandom generator;
std::function<int()> replacement;
}  // namespace

void seedRandom(const unsigned seed) { generator.seed(seed); }

int rawDraw() { return replacement ? replacement() : generator.next(); }

void replaceDrawSource(std::function<int()> source) { replacement = std::move(source); }

// n must not be 0; a raw draw of 15 with n = 8 gives 7 + 1 = 8.
int randomInt(const int n) { return rawDraw() % n + 1; }

double randomUnit() { return static_cast<double>(rawDraw()) / PortableRandom::MAX_DRAW; }

double randomBetween(const double low, const double high) {
    return low + randomUnit() * (high - low);
}

// The strict comparison means a probability of 0 never succeeds, while 1 still fails on the
// largest draw.
bool chance(const double probability) { return randomUnit() < probability; }
