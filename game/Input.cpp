#include "game/Input.h"

#include <cctype>
#include <iostream>
#include <limits>

namespace input {
namespace {

// A formatted read leaves its line end unread; the pause must not take that for an Enter.
bool linePending = false;

template <typename Value>
bool readFormatted(Value& value) {
    Value answer{};
    const bool read = static_cast<bool>(std::cin >> answer);
    linePending = true;
    if (read) {
        value = answer;
    }
    return read;
}

}  // namespace

bool readWord(std::string& word) { return readFormatted(word); }
bool readChar(char& answer) { return readFormatted(answer); }
bool readInt(int& value) { return readFormatted(value); }
bool readReal(double& value) { return readFormatted(value); }
bool readFloat(float& value) { return readFormatted(value); }

bool readWholeNumber(int& value) {
    if (!readInt(value)) {
        return false;
    }
    const int next = std::cin.peek();
    if (next == std::char_traits<char>::eof() || std::isspace(next) != 0) {
        return true;
    }
    // "1.5" is no whole number: the rest of it stays for the next command word.
    std::cin.setstate(std::ios::failbit);
    return false;
}

void clearFailedRead() { std::cin.clear(); }

void pressEnter() {
    std::cout << "\n====Press [Enter] to continue ====";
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

void forgetPendingLine() { linePending = false; }

}  // namespace input
