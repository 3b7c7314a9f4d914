#include "io/WindowsError.h"

#include <windows.h>

#include <cerrno>

int errnoFromWindowsError(const unsigned long error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
        case ERROR_INVALID_HANDLE: return EBADF;
        case ERROR_ACCESS_DENIED: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        case ERROR_INVALID_PARAMETER: return EINVAL;
        case ERROR_OPERATION_ABORTED: return EINTR;
        default: return EIO;
    }
}
