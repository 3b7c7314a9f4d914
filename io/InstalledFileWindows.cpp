#include "io/InstalledFile.h"

#include <windows.h>

#include <string>

#include "io/RegularFileWindows.h"
#include "io/WindowsText.h"

namespace {

// The executable's own path; a path longer than MAX_PATH needs a larger buffer.
std::wstring executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The executable's folder, with its closing separator; empty, so that the file is looked for in
// the working directory, when the executable's path is unknown or names no folder.
std::wstring executableFolder() {
    const std::wstring path = executablePath();
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return {};
    }
    return path.substr(0, separator + 1);
}

}  // namespace

std::optional<std::string> readInstalledFile(const char* const name, const std::size_t largest) {
    // The folder stays as the system named it: the same name through UTF-8 may be another's.
    const std::optional<std::wstring> wideName = wideFromUtf8(name);
    if (!wideName) {
        return std::nullopt;
    }
    return readRegularFile(executableFolder() + *wideName, largest);
}
