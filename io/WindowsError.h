// A Windows error as the C library's errno, so that a failing stream is reported in the same
// words on every system.
#pragma once

// The errno value nearest to the Windows error code `error` (as GetLastError gives it); EIO for
// one with no near match.
int errnoFromWindowsError(unsigned long error);
