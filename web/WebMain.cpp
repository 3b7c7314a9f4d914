// The entry point of the game in a web page: the same game as the console's, its standard input
// the page's terminal.
#include <emscripten.h>

#include <iostream>

#include "game/Game.h"
#include "web/InputSourceBuffer.h"
#include "web/PageInput.h"

namespace {

EM_JS(void, announceGameEnded, (), { Module.gameEnded(); });

}  // namespace

int main() {
    PageInput typed;
    InputSourceBuffer typedBuffer(typed);
    std::streambuf* const standardInput = std::cin.rdbuf(&typedBuffer);
    theGame.showTitle();
    theGame.run();
    std::cout.flush();
    std::cin.rdbuf(standardInput);
    announceGameEnded();
    return 0;
}
