// Windows names its files in UTF-16; the game keeps every path in UTF-8, which names any file.
#pragma once

#include <string>

std::wstring wideFromUtf8(const std::string& text);
std::string utf8FromWide(const std::wstring& text);
