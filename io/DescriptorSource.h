// The game's input from a file descriptor, standard input on a console: it waits out
// interruptions and a descriptor left non-blocking, so only a real error fails a read.
#pragma once

#include <cstddef>

#include "io/InputSource.h"

class DescriptorSource : public InputSource {
public:
    explicit DescriptorSource(const int descriptor) : descriptor(descriptor) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;

private:
    const int descriptor;
};
