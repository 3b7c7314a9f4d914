// Where the install put a file of the game's own, such as its instructions: a folder fixed when
// the game is built for its prefix, or on Windows, where a game is unpacked anywhere, the folder
// of the executable itself.
#pragma once

#include <string>

// The path of the installed file `name`, in UTF-8.
std::string installedFile(const char* name);
