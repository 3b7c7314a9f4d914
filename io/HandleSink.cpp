#include "io/HandleSink.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "io/WindowsError.h"

namespace {

// One write's count is a DWORD, and older consoles refuse much more than this at once.
constexpr std::size_t LARGEST_WRITE = 1 << 15;

}  // namespace

bool HandleSink::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD written = 0;
        if (WriteFile(handle, bytes, static_cast<DWORD>(std::min(count, LARGEST_WRITE)), &written,
                      nullptr) == 0) {
            errno = errnoFromWindowsError(GetLastError());
            return false;
        }
        bytes += written;
        count -= written;
    }
    return true;
}
