// The one place the game reads the player's answers: every dialogue reads standard input
// through these, so failure and end of input are handled the same way everywhere.
#pragma once

#include <string>

namespace input {

// Each formatted read skips leading white space and leaves the rest of the line pending.
// A read returns false when the answer is missing or, for numbers, not a number that fits.
bool readWord(std::string& word);
bool readChar(char& answer);
bool readInt(int& value);
bool readReal(double& value);
bool readFloat(float& value);

// Clears a failed read so that the unread characters become the next command word.
void clearFailedRead();

// "Press [Enter]" pause: consumes exactly the one line typed at it; never waits at end of input.
void pressEnter();

// Forgets a pending line remainder; for a fresh input stream.
void forgetPendingLine();

}  // namespace input
