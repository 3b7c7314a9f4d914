// The entry point of the game in a web page: the same game as the console's, its standard input
// the lines typed into the page, its galaxy the second the page chose.
#include <emscripten.h>

#include <ctime>

#include "game/PlayGame.h"
#include "io/StandardStreams.h"
#include "web/PageInput.h"

namespace {

EM_JS(void, announceGameEnded, (), { Module.gameEnded(); });
// The page names the galaxy's second, so that a link or a kept game can draw the same one.
EM_JS(double, pageGalaxyClock, (), { return Module.galaxyClock; });

}  // namespace

int main() {
    PageInput typed;
    // Emscripten hands standard output to the page.
    playGame(typed, standardOutput(), [] { return static_cast<std::time_t>(pageGalaxyClock()); });
    announceGameEnded();
    return 0;
}
