#include "io/HandleSink.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "io/HandleTransfer.h"
#include "io/WindowsError.h"

bool HandleSink::write(const char* bytes, std::size_t count) {
    std::size_t piece = LARGEST_HANDLE_TRANSFER;
    while (count > 0) {
        DWORD written = 0;
        if (WriteFile(handle, bytes, static_cast<DWORD>(std::min(count, piece)), &written,
                      nullptr) == 0) {
            errno = errnoFromFailedWrite(handle, GetLastError());
            return false;
        }
        // A pipe left in no-wait mode takes nothing while it is full, and may take no piece
        // larger than it holds: smaller pieces, a moment apart, go in as the reader reads. Once
        // one has gone in, the reader may have made room for a whole piece again.
        if (written == 0) {
            piece = std::max<std::size_t>(piece / 2, 1);
            Sleep(1);
        } else {
            piece = LARGEST_HANDLE_TRANSFER;
        }
        bytes += written;
        count -= written;
    }
    return true;
}
