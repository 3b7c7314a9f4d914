// The game's output to a file descriptor, standard output on a console: a slow reader, a
// descriptor left non-blocking or an interruption only delays a write; a real error fails it.
#pragma once

#include <cstddef>

#include "io/OutputSink.h"

class DescriptorSink : public OutputSink {
public:
    explicit DescriptorSink(const int descriptor) : descriptor(descriptor) {}

    bool write(const char* bytes, std::size_t count) override;

private:
    const int descriptor;
};
