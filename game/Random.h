// Every chance in the game: one raw draw from the portable generator, and the shapes the game
// gives it. Tests may stand another source in for the generator to state the draws they need.
#pragma once

#include <functional>

void seedRandom(unsigned seed);
// The one raw draw everything else is made of: from 0 to PortableRandom::MAX_DRAW.
int rawDraw();
// Replaces the generator as the source of raw draws; an empty source gives it back.
void replaceDrawSource(std::function<int()> source);

// An integer from 1 to n.
int randomInt(int n);
// A real number from 0 to 1, both ends included.
double randomUnit();
double randomBetween(double low, double high);
bool chance(double probability);
