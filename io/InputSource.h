// Where the game's raw input bytes come from: standard input on a console, or whatever a host
// such as a web page feeds in. The game's input stream reads through it.
#pragma once

#include <cstddef>

class InputSource {
public:
    InputSource() = default;
    virtual ~InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // Fills `buffer` with at most `capacity` bytes (capacity > 0) and answers how many it read,
    // at least 1; 0 at the end of input; a negative value on a read error, with errno set to the
    // reason. Waits until input is ready.
    virtual std::ptrdiff_t read(char* buffer, std::size_t capacity) = 0;
};
