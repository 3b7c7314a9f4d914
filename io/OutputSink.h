// Where the game's output bytes go: standard output on a console, or whatever a host such as the
// fuzzer takes. The game's output stream writes through it.
#pragma once

#include <cstddef>

class OutputSink {
public:
    OutputSink() = default;
    virtual ~OutputSink() = default;
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    // Writes all `count` bytes, waiting as long as the reader needs; false, with errno set to the
    // reason, when they cannot be written: 0 where the system took none of them and named none.
    virtual bool write(const char* bytes, std::size_t count) = 0;
};
