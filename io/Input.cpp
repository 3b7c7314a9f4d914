#include "io/Input.h"

#include <cctype>
#include <iostream>
#include <limits>

#include "io/InputBuffer.h"
#include "io/InputSession.h"
#include "io/StreamFailure.h"

namespace input {
namespace {

// A formatted read leaves its line end unread; the pause must not take that for an Enter.
bool linePending = false;

// Consumes a word or number too long to be one; only the session's buffer can tell. The prompt
// goes out before anything is read.
bool skippedOverlongWord() {
    checkOutputWritten();
    if (!std::cin.good() || !InputSession::openBuffer().discardOverlongWord()) {
        return false;
    }
    linePending = true;
    return true;
}

template <typename Value>
std::optional<Value> readFormatted() {
    Value answer{};
    const bool read = static_cast<bool>(std::cin >> answer);
    linePending = true;
    if (!read) {
        return std::nullopt;
    }
    return answer;
}

// The word the session's buffer holds whole, taken as extraction into a string would take it,
// its end of input and failure included, without a second pass over its bytes.
std::optional<std::string> takeWord() {
    linePending = true;
    if (!std::cin.good()) {
        std::cin.setstate(std::ios::failbit);
        return std::nullopt;
    }
    InputBuffer& buffer = InputSession::openBuffer();
    std::string word = buffer.takeWord();
    if (buffer.isExhausted()) {
        std::cin.setstate(std::ios::eofbit);
    }
    if (word.empty()) {
        std::cin.setstate(std::ios::failbit);
        return std::nullopt;
    }
    return word;
}

// A number too long to be one fails as a number that does not fit, with nothing of it left.
template <typename Number>
std::optional<Number> readNumber() {
    if (skippedOverlongWord()) {
        std::cin.setstate(std::ios::failbit);
        return std::nullopt;
    }
    return readFormatted<Number>();
}

}  // namespace

std::optional<std::string> readWord() {
    if (skippedOverlongWord()) {
        return std::string();
    }
    return takeWord();
}

std::optional<char> readChar() {
    checkOutputWritten();
    return readFormatted<char>();
}
std::optional<int> readInt() { return readNumber<int>(); }
std::optional<double> readReal() { return readNumber<double>(); }
std::optional<float> readFloat() { return readNumber<float>(); }

std::optional<int> readWholeNumber() {
    const std::optional<int> value = readInt();
    if (!value) {
        return std::nullopt;
    }
    const int next = std::cin.peek();
    if (next == std::char_traits<char>::eof() || std::isspace(next) != 0) {
        return value;
    }
    // "1.5" is no whole number: the rest of it stays for the next command word.
    std::cin.setstate(std::ios::failbit);
    return std::nullopt;
}

void clearFailedRead() { std::cin.clear(); }

void pressEnter() {
    std::cout << "\n====Press [Enter] to continue ====";
    checkOutputWritten();
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
    }
    if (linePending) {
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Whatever the player typed before the Enter belongs to this pause, not to the next prompt.
    const int typed = std::cin.get();
    if (typed != '\n' && typed != std::char_traits<char>::eof()) {
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    linePending = false;
    std::cout << std::endl;
}

void restart() {
    std::cin.clear();
    linePending = false;
}

}  // namespace input
