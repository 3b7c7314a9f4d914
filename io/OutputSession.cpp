/*
 * Swaps std::cout onto its own buffer, and back only after a flush, lest gathered bytes be lost.
 */
#include "io/OutputSession.h"

#include <iostream>

OutputSession::OutputSession(OutputSink& sink) : buffer(sink), previous(std::cout.rdbuf()) {
    std::cout.rdbuf(&buffer);
}

OutputSession::~OutputSession() {
    std::cout.flush();
    std::cout.rdbuf(previous);
}
