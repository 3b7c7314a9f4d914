// Random draws and the small numeric and naming helpers every subsystem shares.
#pragma once

#include <string>

// An integer from 1 to n.
int randomInt(int n);
// A real number from 0 to 1, both ends included.
double randomUnit();
double randomBetween(double low, double high);
bool chance(double probability);
// Halves round up; for values of 0 or more, as every caller has.
int roundToInt(double value);
std::string enemyPluralName();
