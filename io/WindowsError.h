// A Windows error as the C library's errno, so that a failing stream is reported in the same
// words on every system.
#pragma once

// The errno value Linux gives where a read, or a write, of the same stream as `handle` (a HANDLE)
// fails with the Windows error `error` (as GetLastError gives it): named from what the handle is
// where Windows fails alike for different causes, as for a missing handle or a folder; else the
// nearest to `error`, and EIO for one with no near match.
int errnoFromFailedRead(void* handle, unsigned long error);
int errnoFromFailedWrite(void* handle, unsigned long error);
