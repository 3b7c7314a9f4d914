#include "io/SymbolicLink.h"

#include <unistd.h>

#include <cstddef>

std::optional<std::string> readSymbolicLink(const char* const link) {
    std::string path(256, '\0');
    while (true) {
        const ssize_t length = readlink(link, path.data(), path.size());
        if (length < 0) {
            return std::nullopt;
        }
        // A path that fills the buffer may have been cut short: only a shorter one is whole.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}
