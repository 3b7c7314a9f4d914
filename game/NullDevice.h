// An output stream with no buffer: whatever is written to it is discarded. The ship's moves
// trace their steps into it.
#pragma once

#include <ostream>

class NullDevice : public std::ostream {
public:
    NullDevice() : std::ostream(nullptr) {}
};

extern NullDevice nullDevice;
