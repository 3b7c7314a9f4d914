#include "io/InputReader.h"

#include <iostream>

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
        ended = true;
        failed = true;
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
    ended = ended || buffer.isExhausted();
    if (word.empty()) {
        failed = true;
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
        failed = true;
        return std::nullopt;
    }
    if (!startFormattedRead()) {
        return std::nullopt;
    }
    const NumberText number = take(buffer);
    ended = ended || number.reachedEnd();
    const std::optional<Number> value = (number.*convert)();
    failed = failed || !value;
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
    if (!value) {
        return std::nullopt;
    }
    const int next = peek();
    if (isEnd(next) || InputBuffer::isBlank(Traits::to_char_type(next))) {
        return value;
    }
    // "1.5" is no whole number: the rest of it stays for the next command word.
    failed = true;
    return std::nullopt;
}

void InputReader::clearFailedRead() {
    failed = false;
    ended = false;
}

void InputReader::pressEnter() {
    std::cout << "\n====Press [Enter] to continue ====";
    checkOutputWritten();
    if (!ended) {
        failed = false;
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
    std::cout << std::endl;
}

bool InputReader::startUnformattedRead() {
    if (!isGood()) {
        failed = true;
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
        ended = true;
    }
    return next;
}

int InputReader::get() {
    if (!startUnformattedRead()) {
        return Traits::eof();
    }
    const int next = buffer.sbumpc();
    if (isEnd(next)) {
        ended = true;
        failed = true;
    }
    return next;
}

void InputReader::skipLine() {
    if (!startUnformattedRead()) {
        return;
    }
    for (int next = buffer.sbumpc(); next != '\n'; next = buffer.sbumpc()) {
        if (isEnd(next)) {
            ended = true;
            return;
        }
    }
}
