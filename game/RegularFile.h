// Reads a small regular file whole, and nothing else: a device, a pipe or a directory under the
// name would block the game or never end.
#pragma once

#include <cstddef>
#include <string>

// False, with `text` unchanged, when `path` names no regular file of at most `largest` bytes
// that can be read. Never waits on opening.
bool readRegularFile(const char* path, std::size_t largest, std::string& text);
