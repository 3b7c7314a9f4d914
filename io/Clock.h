// The calendar clock that seeds each galaxy. The game reads the C library's time(), which the
// tools that freeze the clock for scripted games rely on; the fuzzer and the tests stand in a
// clock of their own.
#pragma once

#include <ctime>
#include <functional>

// Seconds since the epoch, from the C library unless another clock stands in.
std::time_t currentTime();
// Replaces the C library's clock; an empty clock gives it back.
void replaceClock(std::function<std::time_t()> clock);
