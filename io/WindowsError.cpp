/*
 * Turns the Windows error of a failed read or write into an errno value in two steps. What the
 * handle is comes first: a missing one or a folder settles the answer whatever the error says.
 * Otherwise a table shared by reads and writes decides.
 */
#include "io/WindowsError.h"

#include <windows.h>

#include <cerrno>

namespace {

enum class HandleKind { Missing, Folder, Other };

HandleKind kindOf(const HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return HandleKind::Missing;
    }
    // GetFileType answers FILE_TYPE_UNKNOWN both on failure and for a valid handle of unknown
    // type, so a stale error could make a good handle count as missing. The error being translated
    // was passed by value and survives this.
    SetLastError(NO_ERROR);
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_UNKNOWN && GetLastError() == ERROR_INVALID_HANDLE) {
        return HandleKind::Missing;
    }
    FILE_BASIC_INFO basic{};
    // If the attributes cannot be read, the handle counts as Other and the error decides.
    if (type == FILE_TYPE_DISK &&
        GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0 &&
        (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return HandleKind::Folder;
    }
    return HandleKind::Other;
}

int errnoFromWindowsError(const unsigned long error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
        // A stream is denied only the way it was not opened for, which Linux calls a bad
        // descriptor.
        case ERROR_INVALID_HANDLE:
        case ERROR_ACCESS_DENIED: return EBADF;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        case ERROR_INVALID_PARAMETER: return EINVAL;
        case ERROR_OPERATION_ABORTED: return EINTR;
        default: return EIO;
    }
}

}  // namespace

int errnoFromFailedRead(void* const handle, const unsigned long error) {
    switch (kindOf(handle)) {
        case HandleKind::Missing: return EBADF;
        // ERROR_ACCESS_DENIED on a folder thus gives EISDIR, not the table's EBADF.
        case HandleKind::Folder: return EISDIR;
        case HandleKind::Other: break;
    }
    return errnoFromWindowsError(error);
}

int errnoFromFailedWrite(void* const handle, const unsigned long error) {
    // A folder is never open for writing.
    switch (kindOf(handle)) {
        case HandleKind::Missing:
        case HandleKind::Folder: return EBADF;
        case HandleKind::Other: break;
    }
    return errnoFromWindowsError(error);
}
