#include "game/PlayGame.h"

#include <iostream>

#include "game/Game.h"
#include "io/InputBuffer.h"
#include "io/StreamFailure.h"

void playGame(InputSource& input) {
    InputBuffer inputBuffer(input);
    std::cin.rdbuf(&inputBuffer);
    theGame.showTitle();
    theGame.run();
    checkOutputWritten();
    // The stream outlives the buffer.
    std::cin.rdbuf(nullptr);
}
