#include "io/InputSession.h"

#include <cassert>
#include <iostream>

#include "io/Input.h"

InputSession* InputSession::open = nullptr;

InputSession::InputSession(InputSource& source) : buffer(source), previous(std::cin.rdbuf()) {
    assert(open == nullptr);
    std::cin.rdbuf(&buffer);
    open = this;
    input::restart();
}

InputSession::~InputSession() {
    std::cin.rdbuf(previous);
    open = nullptr;
}

InputBuffer& InputSession::openBuffer() {
    assert(open != nullptr);
    return open->buffer;
}
