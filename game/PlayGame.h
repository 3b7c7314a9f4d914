// One whole game, from the title to the final pause, read from whichever source the front end
// gives: the console's standard input, or the lines typed into a web page.
#pragma once

#include "io/InputSource.h"

void playGame(InputSource& input);
