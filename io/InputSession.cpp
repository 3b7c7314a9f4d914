/*
 * Keeps the open session in a static pointer, which the constructor sets and the destructor
 * clears, so that reads find their reader without being handed one and a later session can open.
 */
#include "io/InputSession.h"

#include "io/StreamFailure.h"

InputSession* InputSession::open = nullptr;

InputSession::InputSession(InputSource& source) : reader(source) {
    if (open != nullptr) {
        abandonOnProgramFault("an input session was opened while another was open");
    }
    open = this;
}

InputSession::~InputSession() { open = nullptr; }

InputReader& InputSession::openReader() {
    if (open == nullptr) {
        abandonOnProgramFault("the game read its input with no input session open");
    }
    return open->reader;
}
