/*
 * Hands back the first read that succeeds, however short, and tries again only after an
 * interruption or a wait for input.
 */
#include "io/DescriptorSource.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/DescriptorWait.h"

std::ptrdiff_t DescriptorSource::read(char* const buffer, const std::size_t capacity) {
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, capacity);
        if (count >= 0) {
            return count;
        }
        if (errno == EINTR) {
            continue;
        }
        // Whoever started the game may have left the descriptor non-blocking.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitForDescriptor(descriptor, POLLIN)) {
            // errno still holds the reason, from the read itself or from the failed wait.
            return -1;
        }
    }
}
