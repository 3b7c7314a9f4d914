// The reads of one input, with everything a read leaves behind: where it stopped, whether it
// failed or met the end of input, and whether the line it read from still has its end unread.
// The rules are the game's own, the same on every platform: a formatted read skips blanks and
// line ends first, and after a failed or ended read every read fails until the failure is
// cleared.
#pragma once

#include <optional>
#include <streambuf>
#include <string>

#include "io/InputBuffer.h"
#include "io/InputSource.h"
#include "io/NumberText.h"

class InputReader {
public:
    explicit InputReader(InputSource& source) : buffer(source) {}

    // The reads of io/Input.h.
    std::optional<std::string> readWord();
    std::optional<char> readChar();
    std::optional<int> readInt();
    std::optional<double> readReal();
    std::optional<float> readFloat();
    std::optional<int> readWholeNumber();
    void clearFailedRead();
    void pressEnter();

    bool hasFailed() const { return failed; }
    bool hasReachedEnd() const { return ended; }
    // The bytes not yet read, for a tool that looks at what is left or skips it.
    std::streambuf& unread() { return buffer; }

private:
    bool isGood() const { return !failed && !ended; }
    // Consumes an answer too long to be a word or a number; only the buffer can tell.
    bool skippedOverlongWord();
    // Fails at once after a failed or ended read.
    bool startUnformattedRead();
    // That, and then skips blanks and line ends, failing if the input ends first.
    bool startFormattedRead();
    template <typename Number>
    std::optional<Number> readNumber(NumberText (*take)(std::streambuf&),
                                     std::optional<Number> (NumberText::*convert)() const);
    // The next byte, without taking it.
    int peek();
    // Takes the next byte; the end of input fails the read.
    int get();
    // Discards the rest of the line, its end included, or all that is left of the input.
    void skipLine();

    InputBuffer buffer;
    bool failed = false;
    bool ended = false;
    // A formatted read leaves its line end unread; the pause must not take that for an Enter.
    bool linePending = false;
};
