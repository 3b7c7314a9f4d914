// The game's output stream buffer: what the game prints gathers here and goes to its sink in one
// write at every flush, so at every line end the game writes with std::endl and before every
// read. A write that fails ends the run, with the reason the sink gave.
#pragma once

#include <array>
#include <streambuf>

#include "io/OutputSink.h"

class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(OutputSink& sink);

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    // Hands the gathered bytes to the sink.
    void drain();

    OutputSink& sink;
    std::array<char, 4096> bytes{};
};
