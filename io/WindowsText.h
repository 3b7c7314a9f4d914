// Windows names its files in UTF-16; the game's own names, such as its instructions file's, are
// UTF-8.
#pragma once

#include <optional>
#include <string>

// Nothing when `text` is no valid UTF-8, which names no file.
std::optional<std::wstring> wideFromUtf8(const std::string& text);
