// How much one read or write of a Windows handle moves at most, the same for the game's input and
// its output.
#pragma once

#include <cstddef>

// A transfer's count is a DWORD, and older consoles refuse much more than this at once.
constexpr std::size_t LARGEST_HANDLE_TRANSFER = 1 << 15;
