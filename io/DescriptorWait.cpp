/*
 * Polls one descriptor with no time limit; a hang-up or an error also ends the wait, for the
 * caller's next read or write to meet.
 */
#include "io/DescriptorWait.h"

#include <poll.h>

#include <cerrno>

bool waitForDescriptor(const int descriptor, const short events) {
    pollfd ready{descriptor, events, 0};
    while (poll(&ready, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}
