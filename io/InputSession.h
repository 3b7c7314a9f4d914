// The game's standard input for as long as it lives: the one reader over the source, through
// which every read of the game goes. The console, the web page, the fuzzer and the tests each
// open one; one is open at a time.
#pragma once

#include "io/InputReader.h"
#include "io/InputSource.h"

class InputSession {
public:
    // Starts with no trace of earlier reads. Opening a second session while one is open is a
    // fault of the program, which ends it.
    explicit InputSession(InputSource& source);
    ~InputSession();
    InputSession(const InputSession&) = delete;
    InputSession& operator=(const InputSession&) = delete;

    // The reader of the open session; reading with none open ends the program as a fault.
    static InputReader& openReader();

private:
    InputReader reader;
    static InputSession* open;
};
