#include "game/Game.h"

int main() {
    theGame.showTitle();
    theGame.run();
    return 0;
}
