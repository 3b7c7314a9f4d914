// The game's one rounding of a real number to a whole one.
#pragma once

// Halves round up; for values of 0 or more, as every caller has.
int roundToInt(double value);
