// A standard stream the game cannot go on with ends the run, with a word on standard error and
// exit status 1: the player is gone, or whoever runs the game must know.
#pragma once

#include <string>

// Prints "voidfarer: <failure>: <reason of errno value error>" on standard error and exits
// with status 1. An error of 0 is a call that failed though the system named no reason.
[[noreturn]] void abandonRun(const std::string& failure, int error);

// Flushes standard output and ends the run if a write to it has failed; comes before every read,
// so a game whose output goes nowhere stops at once. The game's own output buffer ends the run
// at the failed write itself.
void checkOutputWritten();

// Prints "voidfarer: program fault: <fault>" on standard error and aborts: for a misuse of the
// game's own code, which no input can cause, in every build.
[[noreturn]] void abandonOnProgramFault(const std::string& fault);
