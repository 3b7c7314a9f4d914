// What a symbolic link names: the game unpacked anywhere finds its own folder through the link
// /proc/self/exe, however long the path it was unpacked in.
#pragma once

#include <optional>
#include <string>

// The path that `link` holds, whole; nothing when it is no symbolic link or cannot be read.
std::optional<std::string> readSymbolicLink(const char* link);
