/*
 * Plays one game while both sessions are open; the last output check runs before either of them
 * closes.
 */
#include "game/PlayGame.h"

#include "game/Game.h"
#include "io/InputSession.h"
#include "io/OutputSession.h"
#include "io/StreamFailure.h"

void playGame(InputSource& input, OutputSink& output, const Clock& clock) {
    const OutputSession screen(output);
    const InputSession keyboard(input);
    theGame.showTitle(clock);
    theGame.run();
    checkOutputWritten();
}
