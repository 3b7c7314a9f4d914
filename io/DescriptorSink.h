// The game's output to a file descriptor, standard output on a console: a slow reader, a
// descriptor left non-blocking or an interruption only delays a write; a real error fails it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

#include "io/OutputSink.h"

class DescriptorSink : public OutputSink {
public:
    // The call that hands bytes to the descriptor: the system's write, or a test's stand-in
    // that answers as no real descriptor does today.
    using WriteCall = ssize_t (*)(int descriptor, const void* bytes, std::size_t count);

    explicit DescriptorSink(const int descriptor, const WriteCall writeCall = ::write)
        : descriptor(descriptor), writeCall(writeCall) {}

    bool write(const char* bytes, std::size_t count) override;

private:
    const int descriptor;
    const WriteCall writeCall;
};
