#include "io/InstalledFile.h"

#include <unistd.h>

#include <cstddef>
#include <string>

namespace {

// The running executable's folder, with its closing slash, as /proc/self/exe names it: a game
// unpacked anywhere keeps its files beside it. Empty, so that the file is looked for in the
// working directory, when /proc cannot tell.
std::string executableFolder() {
    std::string path(256, '\0');
    while (true) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

std::string installedFile(const char* const name) { return executableFolder() + name; }
