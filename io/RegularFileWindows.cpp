#include "io/RegularFileWindows.h"

#include <windows.h>

#include "io/RegularFile.h"
#include "io/WindowsText.h"

namespace {

// An open file's handle, closed when it goes. Others may go on reading, writing or even deleting
// the file meanwhile, as Windows allows.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::wstring& path)
        : handle(CreateFileW(path.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {}
    ~ReadOnlyFile() {
        if (isOpen()) {
            CloseHandle(handle);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle; }

private:
    const HANDLE handle;
};

ULONGLONG sizeOf(const DWORD high, const DWORD low) {
    return (static_cast<ULONGLONG>(high) << 32) | low;
}

bool isSmallFile(const DWORD attributes, const ULONGLONG size, const std::size_t largest) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
           size <= largest;
}

std::optional<std::string> readWhole(const HANDLE file, const std::size_t size) {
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

std::optional<std::string> readRegularFile(const std::wstring& path, const std::size_t largest) {
    // Looked at before it is opened, so a folder or a large file is never touched.
    WIN32_FILE_ATTRIBUTE_DATA named{};
    if (path.empty() || GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &named) == 0 ||
        !isSmallFile(named.dwFileAttributes, sizeOf(named.nFileSizeHigh, named.nFileSizeLow),
                     largest)) {
        return std::nullopt;
    }
    const ReadOnlyFile file(path);
    // A device's name, such as NUL or CON, or a link to one, is no file on a disk.
    BY_HANDLE_FILE_INFORMATION opened{};
    if (!file.isOpen() || GetFileType(file.get()) != FILE_TYPE_DISK ||
        GetFileInformationByHandle(file.get(), &opened) == 0) {
        return std::nullopt;
    }
    const ULONGLONG size = sizeOf(opened.nFileSizeHigh, opened.nFileSizeLow);
    if (!isSmallFile(opened.dwFileAttributes, size, largest)) {
        return std::nullopt;
    }
    return readWhole(file.get(), static_cast<std::size_t>(size));
}

std::optional<std::string> readRegularFile(const char* const path, const std::size_t largest) {
    const std::optional<std::wstring> name = wideFromUtf8(path);
    if (!name) {
        return std::nullopt;
    }
    return readRegularFile(*name, largest);
}
