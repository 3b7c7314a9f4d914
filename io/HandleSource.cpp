#include "io/HandleSource.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "io/WindowsError.h"

namespace {

constexpr char CTRL_Z = '\x1a';
// One read's count is a DWORD.
constexpr std::size_t LARGEST_READ = 1 << 20;

bool isConsole(void* const handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

HandleSource::HandleSource(void* const handle) : handle(handle), console(isConsole(handle)) {}

std::ptrdiff_t HandleSource::read(char* const buffer, const std::size_t capacity) {
    DWORD count = 0;
    if (ReadFile(handle, buffer, static_cast<DWORD>(std::min(capacity, LARGEST_READ)), &count,
                 nullptr) == 0) {
        const DWORD error = GetLastError();
        // A pipe whose writer has closed it has come to its end.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return 0;
        }
        errno = errnoFromWindowsError(error);
        return -1;
    }
    // A console gives a line at a time, so a Ctrl-Z that leads a read leads its line.
    if (console && count > 0 && buffer[0] == CTRL_Z) {
        return 0;
    }
    return static_cast<std::ptrdiff_t>(count);
}
