// Where the install put a file of the game's own, such as its instructions: a folder fixed when
// the game is built for its prefix, or on Windows, where a game is unpacked anywhere, the folder
// of the executable itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The installed file `name` whole, read as readRegularFile reads it; nothing when there is no such
// small regular file.
std::optional<std::string> readInstalledFile(const char* name, std::size_t largest);
