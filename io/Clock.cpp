/*
 * Tells the time by a replaceable clock, or by std::time while the replacement is empty.
 */
#include "io/Clock.h"

#include <utility>

namespace {
std::function<std::time_t()> replacement;
}  // namespace

std::time_t currentTime() { return replacement ? replacement() : std::time(nullptr); }

void replaceClock(std::function<std::time_t()> clock) { replacement = std::move(clock); }
