/*
 * Checks a path twice, by name before the open and by descriptor after it, and reads only when
 * both looks agree on one small regular file. Every failure comes back as nullopt, with nothing
 * printed.
 */
#include "io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// An open file's descriptor, closed when it goes.
class ReadOnlyFile {
public:
    // O_NONBLOCK keeps the open from waiting should a FIFO have taken the name since the first
    // look, and O_NOCTTY keeps a terminal from becoming the controlling one.
    explicit ReadOnlyFile(const char* const path)
        : descriptor(open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    const int descriptor;
};

bool isSmallRegularFile(const struct stat& status, const std::size_t largest) {
    return S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= largest;
}

// Never reads past `size`, so a file that grows meanwhile stays within the limit already checked.
std::optional<std::string> readWhole(const int descriptor, const std::size_t size) {
    std::string contents(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = read(descriptor, contents.data() + filled, size - filled);
        // A signal that came before any byte was read is no failure; the same read is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        // The file shrank after it was measured; what was read is kept and the padding is cut off
        // below.
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    contents.resize(filled);
    return contents;
}

}  // namespace

std::optional<std::string> readRegularFile(const char* const path, const std::size_t largest) {
    // Looked at before it is opened: opening a device can start it, and a FIFO would wait.
    struct stat named {};
    if (stat(path, &named) != 0 || !isSmallRegularFile(named, largest)) {
        return std::nullopt;
    }
    const ReadOnlyFile file(path);
    // The name may have been given to something else in between.
    struct stat opened {};
    // Device and inode together identify a file, so a different file put under the name is refused
    // even if it is small and regular.
    if (!file.isOpen() || fstat(file.get(), &opened) != 0 || !isSmallRegularFile(opened, largest) ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        return std::nullopt;
    }
    return readWhole(file.get(), static_cast<std::size_t>(opened.st_size));
}
