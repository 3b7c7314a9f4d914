#include "io/DescriptorSink.h"

#include <poll.h>

#include <cerrno>

#include "io/DescriptorWait.h"

bool DescriptorSink::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = writeCall(descriptor, bytes, count);
        if (written > 0) {
            bytes += written;
            count -= static_cast<std::size_t>(written);
            continue;
        }
        // Nothing says a descriptor that takes none of the bytes ever takes any: asked again, it
        // would be asked for ever.
        if (written == 0) {
            errno = 0;
            return false;
        }
        if (errno == EINTR) {
            continue;
        }
        // A terminal shares one open file between input and output, so whoever left standard
        // input non-blocking left standard output so too.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitForDescriptor(descriptor, POLLOUT)) {
            return false;
        }
    }
    return true;
}
