// Where the game's standard input comes from: a byte source that the stream buffer on std::cin
// reads through, whether the bytes come from the console or from a page in a web browser.
#pragma once

#include <cstddef>

class InputSource {
public:
    InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    InputSource(InputSource&&) = delete;
    InputSource& operator=(InputSource&&) = delete;
    virtual ~InputSource() = default;

    // The number of bytes read into the buffer, at least 1; 0 at the end of input; negative on
    // an error. Waits until there is something to give.
    virtual std::ptrdiff_t read(char* buffer, std::size_t capacity) = 0;
};
