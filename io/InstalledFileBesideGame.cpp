#include "io/InstalledFile.h"

#include <cstddef>
#include <optional>
#include <string>

#include "io/RegularFile.h"
#include "io/SymbolicLink.h"

namespace {

// The running executable's folder, with its closing slash, as /proc/self/exe names it: a game
// unpacked anywhere keeps its files beside it. Empty, so that the file is looked for in the
// working directory, when /proc cannot tell.
std::string executableFolder() {
    const std::optional<std::string> path = readSymbolicLink("/proc/self/exe");
    const std::size_t slash = path ? path->rfind('/') : std::string::npos;
    return slash == std::string::npos ? std::string{} : path->substr(0, slash + 1);
}

}  // namespace

std::optional<std::string> readInstalledFile(const char* const name, const std::size_t largest) {
    return readRegularFile((executableFolder() + name).c_str(), largest);
}
