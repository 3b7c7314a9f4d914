#include "io/HandleSource.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "io/HandleTransfer.h"
#include "io/WindowsError.h"

namespace {

constexpr char CTRL_Z = '\x1a';

bool isConsole(void* const handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

HandleSource::HandleSource(void* const handle) : handle(handle), console(isConsole(handle)) {}

std::ptrdiff_t HandleSource::read(char* const buffer, const std::size_t capacity) {
    DWORD count = 0;
    while (ReadFile(handle, buffer, static_cast<DWORD>(std::min(capacity, LARGEST_HANDLE_TRANSFER)),
                    &count, nullptr) == 0) {
        const DWORD error = GetLastError();
        // A pipe read in message mode gives a message longer than the buffer in parts: this one
        // has come, and the rest waits for the next read, as a byte stream's would.
        if (error == ERROR_MORE_DATA) {
            break;
        }
        // A pipe whose writer has closed it has come to its end.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return 0;
        }
        // Whoever started the game may have left the pipe in no-wait mode: it is empty for now.
        if (error != ERROR_NO_DATA) {
            errno = errnoFromFailedRead(handle, error);
            return -1;
        }
        Sleep(1);
    }
    if (count == 0) {
        return 0;
    }
    // The console's own rule, which not every console host keeps: a read whose first byte is a
    // Ctrl-Z ends the input, wherever in a line the read starts.
    if (console && buffer[0] == CTRL_Z) {
        return 0;
    }
    return static_cast<std::ptrdiff_t>(count);
}
