#include "io/StreamFailure.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

void abandonRun(const std::string& failure, const int error) {
    std::cerr << "voidfarer: " << failure << ": "
              << (error == 0 ? "the system took none of the bytes and named no error"
                             : std::strerror(error))
              << std::endl;
    std::exit(EXIT_FAILURE);
}

void checkOutputWritten() {
    std::cout.flush();
    // The game's own buffer ends the run at a failed write; another buffer leaves the stream bad
    // and every later write undone, so errno still holds the reason of the write that failed.
    if (std::cout.bad()) {
        abandonRun("cannot write to standard output", errno);
    }
}

void abandonOnProgramFault(const std::string& fault) {
    std::cerr << "voidfarer: program fault: " << fault << std::endl;
    std::abort();
}
