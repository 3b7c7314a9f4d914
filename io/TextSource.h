// Input from a text in memory, as the tests and the fuzzer type: its bytes, handed out in pieces
// as a pipe or a terminal would, then the end of input, or a read error.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "io/InputSource.h"

class TextSource : public InputSource {
public:
    // After the text, every read gives the end of input, or fails with errno `error` if not 0.
    explicit TextSource(std::string text,
                        std::size_t piece = std::numeric_limits<std::size_t>::max(), int error = 0)
        : text(std::move(text)), piece(piece), error(error) {}

    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;

    int getReads() const { return reads; }

private:
    const std::string text;
    const std::size_t piece;
    const int error;
    std::size_t given = 0;
    int reads = 0;
};
