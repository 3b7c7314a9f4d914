#include "io/RegularFile.h"

#include <windows.h>

#include "io/WindowsText.h"

namespace {

ULONGLONG sizeOf(const DWORD high, const DWORD low) {
    return (static_cast<ULONGLONG>(high) << 32) | low;
}

bool isSmallFile(const DWORD attributes, const ULONGLONG size, const std::size_t largest) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
           size <= largest;
}

std::optional<std::string> readWhole(void* const file, const std::size_t size) {
    std::string contents(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        DWORD count = 0;
        if (ReadFile(file, contents.data() + filled, static_cast<DWORD>(size - filled), &count,
                     nullptr) == 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += count;
    }
    contents.resize(filled);
    return contents;
}

}  // namespace

std::optional<std::string> readRegularFile(const char* const path, const std::size_t largest) {
    const std::wstring name = wideFromUtf8(path);
    // Looked at before it is opened, so a folder or a large file is never touched.
    WIN32_FILE_ATTRIBUTE_DATA named{};
    if (name.empty() || GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &named) == 0 ||
        !isSmallFile(named.dwFileAttributes, sizeOf(named.nFileSizeHigh, named.nFileSizeLow),
                     largest)) {
        return std::nullopt;
    }
    // Others may go on reading, writing or even deleting it meanwhile, as Windows allows.
    void* const file = CreateFileW(name.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // A device's name, such as NUL or CON, or a link to one, is no file on a disk.
    BY_HANDLE_FILE_INFORMATION opened{};
    std::optional<std::string> text;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &opened) != 0) {
        const ULONGLONG size = sizeOf(opened.nFileSizeHigh, opened.nFileSizeLow);
        if (isSmallFile(opened.dwFileAttributes, size, largest)) {
            text = readWhole(file, static_cast<std::size_t>(size));
        }
    }
    CloseHandle(file);
    return text;
}
