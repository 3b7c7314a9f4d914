#include "game/Rounding.h"

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the game's rounding cuts x + 0.5 toward zero.
int roundToInt(const double value) { return static_cast<int>(value + 0.5); }
