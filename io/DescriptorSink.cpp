#include "io/DescriptorSink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/DescriptorWait.h"

bool DescriptorSink::write(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written >= 0) {
            bytes += written;
            count -= static_cast<std::size_t>(written);
            continue;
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
