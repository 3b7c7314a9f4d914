/*
 * Reads the system time; calls within the same second give equal values.
 */
#include "io/Clock.h"

std::time_t libraryTime() { return std::time(nullptr); }
