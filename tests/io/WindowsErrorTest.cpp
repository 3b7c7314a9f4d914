/*
 * Checks how Windows error codes become errno values, once for a failed read and once for a failed
 * write. The codes are handed over directly with the ends of an open pipe, so no real read or
 * write has to fail.
 */
#include "io/WindowsError.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>

// A stream that is neither missing nor a folder fails with the errno nearest to Windows's error,
// read or written alike.
TEST(WindowsErrorTest, NamesEachErrorAsLinuxWouldForAnOpenStream) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_NE(CreatePipe(&readEnd, &writeEnd, nullptr, 0), 0);
    struct Case {
        const char* what;
        unsigned long error;
        int errnoValue;
    };
    // ERROR_ACCESS_DENIED expects EBADF, not EACCES, because Linux answers so when a descriptor is
    // not open for the direction asked. The last two rows stand for codes without a counterpart,
    // which become EIO.
    const Case cases[] = {
        {"ERROR_BROKEN_PIPE", ERROR_BROKEN_PIPE, EPIPE},
        {"ERROR_NO_DATA", ERROR_NO_DATA, EPIPE},
        {"ERROR_PIPE_NOT_CONNECTED", ERROR_PIPE_NOT_CONNECTED, EPIPE},
        {"ERROR_INVALID_HANDLE", ERROR_INVALID_HANDLE, EBADF},
        {"ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED, EBADF},
        {"ERROR_DISK_FULL", ERROR_DISK_FULL, ENOSPC},
        {"ERROR_HANDLE_DISK_FULL", ERROR_HANDLE_DISK_FULL, ENOSPC},
        {"ERROR_NOT_ENOUGH_MEMORY", ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {"ERROR_OUTOFMEMORY", ERROR_OUTOFMEMORY, ENOMEM},
        {"ERROR_INVALID_PARAMETER", ERROR_INVALID_PARAMETER, EINVAL},
        {"ERROR_OPERATION_ABORTED", ERROR_OPERATION_ABORTED, EINTR},
        {"ERROR_CRC, with no near match", ERROR_CRC, EIO},
        {"ERROR_GEN_FAILURE, with no near match", ERROR_GEN_FAILURE, EIO},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errnoFromFailedRead(readEnd, c.error), c.errnoValue) << c.what;
        EXPECT_EQ(errnoFromFailedWrite(writeEnd, c.error), c.errnoValue) << c.what;
    }
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
}
