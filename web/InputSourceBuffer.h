// The stream buffer installed into std::cin: it fills itself from an input source, so every
// formatted extraction of the game works unchanged whatever the bytes come from.
#pragma once

#include <array>
#include <streambuf>

#include "web/InputSource.h"

class InputSourceBuffer : public std::streambuf {
public:
    explicit InputSourceBuffer(InputSource& source) : source(source) {}

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t CAPACITY = 4096;

    InputSource& source;
    std::array<char, CAPACITY> bytes{};
    // The end of input is final: a source is not asked again once it has said so.
    bool ended = false;
};
