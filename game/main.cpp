#include <unistd.h>

#include "game/PlayGame.h"
#include "io/DescriptorSource.h"

int main() {
    DescriptorSource standardInput(STDIN_FILENO);
    playGame(standardInput);
    return 0;
}
