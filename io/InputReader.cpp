#include "io/InputReader.h"

#include "io/StreamFailure.h"

namespace {

using Traits = std::char_traits<char>;

bool isEnd(const int next) { return Traits::eq_int_type(next, Traits::eof()); }

}  // namespace

bool InputReader::skippedOverlongWord() {
    // The prompt goes out before anything is read.
    checkOutputWritten();
    if (!isGood() || !buffer.discardOverlongWord()) {
        return false;
    }
    linePending = true;
    return true;
}

bool InputReader::startFormattedRead() {
    linePending = true;
    if (!startUnformattedRead()) {
        return false;
    }
    buffer.skipBlanks();
    if (isEnd(buffer.sgetc())) {
        state = State::FailedAtEnd;
        return false;
    }
    return true;
}

std::optional<std::string> InputReader::readWord() {
    if (skippedOverlongWord()) {
        return std::string();
    }
    linePending = true;
    if (!startUnformattedRead()) {
        return std::nullopt;
    }
    // The word is held whole by now, so it is taken without a second pass over its bytes.
    std::string word = buffer.takeWord();
    if (buffer.isExhausted()) {
        reachEnd();
    }
    if (word.empty()) {
        fail();
        return std::nullopt;
    }
    return word;
}

std::optional<char> InputReader::readChar() {
    checkOutputWritten();
    if (!startFormattedRead()) {
        return std::nullopt;
    }
    return Traits::to_char_type(buffer.sbumpc());
}

// A number too long to be one fails as a number that does not fit, with nothing of it left.
template <typename Number>
std::optional<Number> InputReader::readNumber(NumberText (*const take)(std::streambuf&),
                                              std::optional<Number> (NumberText::*convert)()
                                                  const) {
    if (skippedOverlongWord()) {
        fail();
        return std::nullopt;
    }
    if (!startFormattedRead()) {
        return std::nullopt;
    }
    const NumberText number = take(buffer);
    if (number.reachedEnd()) {
        reachEnd();
    }
    const std::optional<Number> value = (number.*convert)();
    if (!value) {
        fail();
    }
    return value;
}

std::optional<int> InputReader::readInt() {
    return readNumber(&NumberText::takeWhole, &NumberText::toInt);
}

std::optional<double> InputReader::readReal() {
    return readNumber(&NumberText::takeReal, &NumberText::toDouble);
}

std::optional<float> InputReader::readFloat() {
    return readNumber(&NumberText::takeReal, &NumberText::toFloat);
}

std::optional<int> InputReader::readWholeNumber() {
    const std::optional<int> value = readInt();
    // A number that ends the input is whole; only the read after it fails.
    if (!value || hasReachedEnd()) {
        return value;
    }
    const int next = peek();
    if (isEnd(next) || InputBuffer::isBlank(Traits::to_char_type(next))) {
        return value;
    }
    // "1.5" is no whole number: the rest of it stays for the next command word.
    fail();
    return std::nullopt;
}

void InputReader::clearFailedRead() { state = State::Good; }

void InputReader::readPause() {
    checkOutputWritten();
    if (state == State::Failed) {
        state = State::Good;
    }
    if (linePending) {
        skipLine();
    }
    // Whatever the player typed before the Enter belongs to this pause, not to the next prompt.
    const int typed = get();
    if (typed != '\n' && !isEnd(typed)) {
        skipLine();
    }
    linePending = false;
}

bool InputReader::startUnformattedRead() {
    if (!isGood()) {
        fail();
        return false;
    }
    return true;
}

int InputReader::peek() {
    if (!startUnformattedRead()) {
        return Traits::eof();
    }
    const int next = buffer.sgetc();
    if (isEnd(next)) {
        reachEnd();
    }
    return next;
}

int InputReader::get() {
    if (!startUnformattedRead()) {
        return Traits::eof();
    }
    const int next = buffer.sbumpc();
    if (isEnd(next)) {
        state = State::FailedAtEnd;
    }
    return next;
}

void InputReader::skipLine() {
    if (!startUnformattedRead()) {
        return;
    }
    for (int next = buffer.sbumpc(); next != '\n'; next = buffer.sbumpc()) {
        if (isEnd(next)) {
            reachEnd();
            return;
        }
    }
}
