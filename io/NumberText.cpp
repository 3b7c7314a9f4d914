#include "io/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using Traits = std::char_traits<char>;

bool isDigit(const int next) { return next >= '0' && next <= '9'; }
bool isSign(const int next) { return next == '+' || next == '-'; }
bool isExponentMark(const int next) { return next == 'e' || next == 'E'; }

// Moves the next character into the text and answers the one after it.
int take(std::streambuf& input, std::string& text) {
    text += Traits::to_char_type(input.sgetc());
    return input.snextc();
}

int takeDigits(std::streambuf& input, std::string& text, int next) {
    while (isDigit(next)) {
        next = take(input, text);
    }
    return next;
}

int takeSign(std::streambuf& input, std::string& text, const int next) {
    return isSign(next) ? take(input, text) : next;
}

// A real is what the C library makes of the whole text in the "C" locale, which the game never
// changes: the correctly rounded value on every platform. Infinity is a real that does not fit.
template <typename Real>
std::optional<Real> convertWhole(const std::string& text,
                                 Real (*const convert)(const char*, char**)) {
    char* end = nullptr;
    const Real value = convert(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

NumberText NumberText::takeWhole(std::streambuf& input) {
    std::string text;
    int next = takeSign(input, text, input.sgetc());
    next = takeDigits(input, text, next);
    return {std::move(text), Traits::eq_int_type(next, Traits::eof())};
}

NumberText NumberText::takeReal(std::streambuf& input) {
    std::string text;
    int next = takeSign(input, text, input.sgetc());
    bool mantissa = false;
    bool point = false;
    while (isDigit(next) || (next == '.' && !point)) {
        mantissa = mantissa || isDigit(next);
        point = point || next == '.';
        next = take(input, text);
    }
    if (mantissa && isExponentMark(next)) {
        next = take(input, text);
        next = takeSign(input, text, next);
        next = takeDigits(input, text, next);
    }
    return {std::move(text), Traits::eq_int_type(next, Traits::eof())};
}

std::optional<int> NumberText::toInt() const {
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t digitsStart = !text.empty() && isSign(text.front()) ? 1 : 0;
    if (text.size() == digitsStart) {
        return std::nullopt;
    }
    // Past the largest magnitude an int holds, more digits change nothing.
    constexpr long long beyond = static_cast<long long>(std::numeric_limits<int>::max()) + 2;
    long long magnitude = 0;
    for (std::size_t i = digitsStart; i < text.size(); ++i) {
        magnitude = std::min(beyond, magnitude * 10 + (text[i] - '0'));
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> NumberText::toDouble() const { return convertWhole(text, std::strtod); }

std::optional<float> NumberText::toFloat() const { return convertWhole(text, std::strtof); }
