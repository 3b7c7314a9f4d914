// The game's standard output for as long as it lives: one buffer over the sink, bound to
// std::cout, so every insertion the game makes stays as it is.
#pragma once

#include <streambuf>

#include "io/OutputBuffer.h"
#include "io/OutputSink.h"

class OutputSession {
public:
    explicit OutputSession(OutputSink& sink);
    // Writes what is left and gives std::cout back the buffer it had.
    ~OutputSession();
    OutputSession(const OutputSession&) = delete;
    OutputSession& operator=(const OutputSession&) = delete;

private:
    OutputBuffer buffer;
    std::streambuf* const previous;
};
