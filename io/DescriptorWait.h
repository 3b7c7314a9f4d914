// Waits on a descriptor that whoever started the game may have left non-blocking.
#pragma once

// Waits, through interruptions, until the descriptor is ready for `events` (POLLIN or POLLOUT);
// false, with errno set, when it cannot be waited on.
bool waitForDescriptor(int descriptor, short events);
