// The entry point of the game in a web page: the same game as the console's, its standard input
// the lines typed into the page's terminal.
#include <emscripten.h>

#include "game/PlayGame.h"
#include "web/PageInput.h"

namespace {

EM_JS(void, announceGameEnded, (), { Module.gameEnded(); });

}  // namespace

int main() {
    PageInput typed;
    playGame(typed);
    announceGameEnded();
    return 0;
}
