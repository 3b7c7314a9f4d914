// The calendar clock that seeds each galaxy, handed to the game by its front end: the console's
// reads the C library's time(), which the tools that freeze the clock for scripted games rely
// on; the page's names the second the page chose, and the fuzzer's and the tests' stand still.
#pragma once

#include <ctime>
#include <functional>

// Seconds since the epoch, read once the player has the title before them.
using Clock = std::function<std::time_t()>;

// The C library's clock.
std::time_t libraryTime();
