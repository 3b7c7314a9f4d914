// One whole game, from the title to the final pause, read from whichever source the front end
// gives and written to whichever sink: the console's standard streams, the lines typed into a
// web page, or the fuzzer's input.
#pragma once

#include "io/Clock.h"
#include "io/InputSource.h"
#include "io/OutputSink.h"

// The galaxy is drawn from `clock`.
void playGame(InputSource& input, OutputSink& output, const Clock& clock);
