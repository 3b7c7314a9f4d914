#include <unistd.h>

#include <iostream>

#include "game/DescriptorSource.h"
#include "game/Game.h"
#include "game/InputBuffer.h"
#include "game/StreamFailure.h"

int main() {
    DescriptorSource standardInput(STDIN_FILENO);
    InputBuffer inputBuffer(standardInput);
    std::cin.rdbuf(&inputBuffer);
    theGame.showTitle();
    theGame.run();
    checkOutputWritten();
    // The stream outlives the buffer.
    std::cin.rdbuf(nullptr);
    return 0;
}
