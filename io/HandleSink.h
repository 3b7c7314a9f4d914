// The game's output to a Windows handle, standard output on Windows: a console, a pipe or a
// file. The bytes go as they are, line ends included, exactly as on every other system.
#pragma once

#include <cstddef>

#include "io/OutputSink.h"

class HandleSink : public OutputSink {
public:
    // `handle` is a HANDLE; it may be null or invalid, as a missing standard output is, and then
    // every write fails.
    explicit HandleSink(void* const handle) : handle(handle) {}

    bool write(const char* bytes, std::size_t count) override;

private:
    void* const handle;
};
