// The game's input from a Windows handle, standard input on Windows: a console, a pipe or a file.
// At a console, a line of Ctrl-Z then Enter ends the input, as Windows console programs expect; a
// pipe left in no-wait mode is waited on.
#pragma once

#include <cstddef>

#include "io/InputSource.h"

class HandleSource : public InputSource {
public:
    // `handle` is a HANDLE; it may be null or invalid, as a missing standard input is, and then
    // every read fails.
    explicit HandleSource(void* handle);

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;

private:
    void* const handle;
    const bool console;
};
