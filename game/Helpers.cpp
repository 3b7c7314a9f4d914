/*
 * Turns std::rand draws into ranged integers, reals and chances, and rounds by adding a half and
 * truncating.
 */
#include "game/Helpers.h"

#include <cstdlib>

int randomInt(const int n) { return std::rand() % n + 1; }

// The cast comes first: integer division would give 0 for every draw below RAND_MAX.
double randomUnit() { return static_cast<double>(std::rand()) / RAND_MAX; }

double randomBetween(const double low, const double high) {
    return low + randomUnit() * (high - low);
}

bool chance(const double probability) { return randomUnit() < probability; }

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the game's rounding cuts x + 0.5 toward zero.
int roundToInt(const double value) { return static_cast<int>(value + 0.5); }

std::string enemyPluralName() { return "Zorathis"; }
