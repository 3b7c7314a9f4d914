// The reads of one input, with everything a read leaves behind: where it stopped, whether it
// failed or met the end of input, and whether the line it read from still has its end unread.
// The rules are the game's own, the same on every platform: a formatted read skips blanks and
// line ends first, and after a failed or ended read every read fails until the failure is
// cleared. The reader reads and prints nothing: the prompts are the game's.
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
    // The pause's read, once its prompt is printed: the line typed at it.
    void readPause();

    bool hasFailed() const { return state == State::Failed || state == State::FailedAtEnd; }
    bool hasReachedEnd() const { return state == State::Ended || state == State::FailedAtEnd; }
    // The bytes not yet read, for a tool that looks at what is left or skips it.
    std::streambuf& unread() { return buffer; }

private:
    // What the reads so far leave for the next one. A read that ends at the end of input, as a
    // number typed last does, has succeeded; the read after it fails.
    enum class State { Good, Failed, Ended, FailedAtEnd };

    bool isGood() const { return state == State::Good; }
    // The read fails, and the end of input stays met once it has been.
    void fail() { state = hasReachedEnd() ? State::FailedAtEnd : State::Failed; }
    // The end of input is met, and a failure stays.
    void reachEnd() { state = hasFailed() ? State::FailedAtEnd : State::Ended; }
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
    State state = State::Good;
    // A formatted read leaves its line end unread; the pause must not take that for an Enter.
    bool linePending = false;
};
