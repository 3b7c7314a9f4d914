// The one place the game reads the player's answers: every dialogue reads standard input
// through these, the open input session's reader, so failure and end of input are handled the
// same way everywhere. The pause relies on it: it tells a pending line end from the player's
// Enter by the reads made here.
#pragma once

#include <optional>
#include <string>

namespace input {

// Each formatted read skips leading white space and leaves the rest of the line pending.
// A read gives nothing when the answer is missing or, for numbers, not a number that fits.
// A number is taken by a decimal number's grammar (io/NumberText.h), and what follows it stays.
// A word or number longer than InputBuffer::LONGEST_WORD bytes is consumed whole: as a word it
// reads as the empty word, which names nothing; as a number it does not fit.
// Before reading, each makes sure that what the game printed has been written, and ends the run
// if it cannot be (checkOutputWritten).
std::optional<std::string> readWord();
std::optional<char> readChar();
std::optional<int> readInt();
std::optional<double> readReal();
std::optional<float> readFloat();
// An integer that the answer holds whole: "1.5" or "12x" fails, leaving the answer unread.
std::optional<int> readWholeNumber();

// Clears a failed read so that the unread characters become the next command word.
void clearFailedRead();

// "Press [Enter]" pause: prints its prompt, then consumes exactly the one line typed at it; never
// waits at end of input.
void pressEnter();

}  // namespace input
