/*
 * Opens the path first and then checks type and size on the open descriptor, so what is checked is
 * the very file that is read. The caller's text is replaced only once the reading has ended
 * without an error.
 */
#include "game/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

bool readWhole(const int descriptor, const std::size_t size, std::string& text) {
    std::string contents(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = read(descriptor, contents.data() + filled, size - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        // The file may have shrunk since fstat gave its size: the text is then cut to the bytes
        // that came. If it has grown, the bytes past that size are not read.
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    contents.resize(filled);
    text = std::move(contents);
    return true;
}

}  // namespace

bool readRegularFile(const char* const path, const std::size_t largest, std::string& text) {
    // Opening a FIFO without a writer would wait for one.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    const bool small = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                       static_cast<std::size_t>(status.st_size) <= largest;
    const bool read =
        small && readWhole(descriptor, static_cast<std::size_t>(status.st_size), text);
    close(descriptor);
    return read;
}
