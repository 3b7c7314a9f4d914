#include "game/Input.h"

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

void clearFailedRead() { std::cin.clear(); }

void pressEnter() {
    std::cout << "\n====Press [Enter] to continue ====";
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
    }
    if (linePending) {
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    const int typed = std::cin.get();
    const bool windowsLineEnd = typed == '\r' && std::cin.peek() == '\n';
    if (windowsLineEnd) {
        std::cin.get();
    }
    linePending = typed != '\n' && typed != std::char_traits<char>::eof() && !windowsLineEnd;
    std::cout << std::endl;
}

void forgetPendingLine() { linePending = false; }

}  // namespace input
