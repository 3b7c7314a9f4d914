// On Windows a file's name is UTF-16 as the system gives it, and need not be valid text: a path
// kept wide, and never passed through UTF-8, names any file the system names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// As readRegularFile, for a path in UTF-16.
std::optional<std::string> readRegularFile(const std::wstring& path, std::size_t largest);
