/*
 * Passes the reads on to the open session's reader, which keeps the failure state and the pending
 * line from one call to the next.
 */
#include "io/Input.h"

#include <iostream>

#include "io/InputSession.h"

namespace input {

std::optional<std::string> readWord() { return InputSession::openReader().readWord(); }
std::optional<char> readChar() { return InputSession::openReader().readChar(); }
std::optional<int> readInt() { return InputSession::openReader().readInt(); }
std::optional<double> readReal() { return InputSession::openReader().readReal(); }
std::optional<float> readFloat() { return InputSession::openReader().readFloat(); }
std::optional<int> readWholeNumber() { return InputSession::openReader().readWholeNumber(); }
void clearFailedRead() { InputSession::openReader().clearFailedRead(); }
void pressEnter() {
    std::cout << "\n====Press [Enter] to continue ====";
    // Checks first that the prompt above was written, then drops a pending line remainder before
    // it waits for the Enter.
    InputSession::openReader().readPause();
    std::cout << std::endl;
}

}  // namespace input
