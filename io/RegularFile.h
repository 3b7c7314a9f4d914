// Reads a small regular file whole, and nothing else: a device, a pipe or a directory under the
// name would block the game, never end, or be set off by being opened.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Nothing when `path` names no regular file of at most `largest` bytes that can be read. Never
// opens anything but a regular file, and never waits on opening.
std::optional<std::string> readRegularFile(const char* path, std::size_t largest);
