// The bytes the player types into the page's terminal, a line at a time: a read waits, without
// blocking the page, until the page has a line to give or the player has ended the input.
#pragma once

#include "io/InputSource.h"

class PageInput : public InputSource {
public:
    std::ptrdiff_t read(char* buffer, std::size_t capacity) override;
};
