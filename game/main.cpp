/*
 * Plays over the standard streams and exits with 0 once playGame returns.
 */
#include "game/PlayGame.h"
#include "io/StandardStreams.h"

int main() {
    playGame(standardInput(), standardOutput());
    return 0;
}
