// The game's standard input for as long as it lives: one buffer over the source, bound to
// std::cin, holding the bound on words that the reads rely on. The console, the web page, the
// fuzzer and the tests each open one; one is open at a time.
#pragma once

#include <streambuf>

#include "io/InputBuffer.h"
#include "io/InputSource.h"

class InputSession {
public:
    // Binds std::cin to the source and forgets every trace of earlier reads.
    explicit InputSession(InputSource& source);
    // Gives std::cin back the buffer it had.
    ~InputSession();
    InputSession(const InputSession&) = delete;
    InputSession& operator=(const InputSession&) = delete;

    // The buffer of the open session, through which the reads consume overlong words.
    static InputBuffer& openBuffer();

private:
    InputBuffer buffer;
    std::streambuf* const previous;
    static InputSession* open;
};
