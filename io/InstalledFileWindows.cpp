#include "io/InstalledFile.h"

#include <windows.h>

#include <string>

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

}  // namespace

std::string installedFile(const char* const name) {
    std::wstring folder = executablePath();
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return utf8FromWide(folder) + name;
}
