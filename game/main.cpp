#include <unistd.h>

#include "game/DescriptorSource.h"
#include "game/PlayGame.h"

int main() {
    DescriptorSource standardInput(STDIN_FILENO);
    playGame(standardInput);
    return 0;
}
