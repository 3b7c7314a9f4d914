/*
 * Plays one game on the standard streams; the exit status is 0 once playGame returns.
 */
#include "game/PlayGame.h"
#include "io/Clock.h"
#include "io/StandardStreams.h"

int main() {
    playGame(standardInput(), standardOutput(), libraryTime);
    return 0;
}
