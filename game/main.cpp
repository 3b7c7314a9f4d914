#include <unistd.h>

#include "game/PlayGame.h"
#include "io/DescriptorSink.h"
#include "io/DescriptorSource.h"

int main() {
    DescriptorSource standardInput(STDIN_FILENO);
    DescriptorSink standardOutput(STDOUT_FILENO);
    playGame(standardInput, standardOutput);
    return 0;
}
