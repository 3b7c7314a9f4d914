// The floor a game's instruction count is measured against: the game's input read to its end,
// then the game's own transcript of it written line by line, through the same standard streams
// the game uses. Whatever the game spends beyond this is its own work.
#include <iostream>
#include <limits>
#include <string_view>

#include "io/InputSession.h"
#include "io/OutputSession.h"
#include "io/StandardStreams.h"

namespace {
constexpr std::string_view TRANSCRIPT =
#include VOIDFARER_TRANSCRIPT
    ;
}  // namespace

int main() {
    const OutputSession screen(standardOutput());
    const InputSession keyboard(standardInput());
    std::istream(&InputSession::openReader().unread())
        .ignore(std::numeric_limits<std::streamsize>::max());
    std::string_view rest = TRANSCRIPT;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::cout << rest.substr(0, end) << std::endl;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 0;
}
