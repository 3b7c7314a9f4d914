// The entry point of the game in a web page: the same game as the console's, its standard input
// the lines typed into the page's terminal.
#include <emscripten.h>
#include <unistd.h>

#include "game/PlayGame.h"
#include "io/DescriptorSink.h"
#include "web/PageInput.h"

namespace {

EM_JS(void, announceGameEnded, (), { Module.gameEnded(); });

}  // namespace

int main() {
    PageInput typed;
    // Emscripten hands standard output to the page.
    DescriptorSink standardOutput(STDOUT_FILENO);
    playGame(typed, standardOutput);
    announceGameEnded();
    return 0;
}
