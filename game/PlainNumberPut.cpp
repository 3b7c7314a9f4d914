#include "game/PlainNumberPut.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

// Only the stream's defaults: decimal, no sign for positives, no forced point, lower case, no
// width.
bool hasDefaultFormat(const std::ios_base& stream) {
    const std::ios_base::fmtflags formatting =
        std::ios_base::basefield | std::ios_base::floatfield | std::ios_base::showpos |
        std::ios_base::showpoint | std::ios_base::showbase | std::ios_base::uppercase;
    const std::ios_base::fmtflags flags = stream.flags() & formatting;
    return (flags == std::ios_base::dec || flags == std::ios_base::fmtflags{}) &&
           stream.width() == 0;
}

#if defined(__cpp_lib_to_chars)
// The stream's default precision, the only one the game prints with, and room for its text in
// exponent form with a sign, a point and the largest exponent.
constexpr std::streamsize PRECISION = 6;
constexpr std::size_t LONGEST_REAL = 16;
// Where printf's "%g" leaves fixed notation at that precision: from 1e-4 up to, not including,
// 1e6.
constexpr double SMALLEST_FIXED = 1e-4;
constexpr double LARGEST_FIXED = 1e6;

// How many significant digits a plain decimal text holds: all but the sign, the point and the
// zeros that lead.
int significantDigits(const char* text, const char* const end) {
    text = std::find_if(text, end, [](const char c) { return c >= '1' && c <= '9'; });
    return static_cast<int>(std::count_if(text, end, [](const char c) { return c != '.'; }));
}

// What printf's "%.6g" makes of a finite value, as std::to_chars gives it; its length, or 0 if it
// did not fit. Most of the game's reals are whole, and a whole number of no more than six digits
// is its plain decimal. Otherwise the shortest text that reads back as the value is the quick
// way: in fixed notation's range, with no more than six digits, rounding the value to six digits
// gives its very digits, since the value lies far closer to it than half a unit of the last
// digit.
std::size_t writeReal(const double value, char* const text) {
    char* const last = text + LONGEST_REAL;
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude < LARGEST_FIXED;
    const bool negativeZero = value == 0 && std::signbit(value);
    if (fixed && value == std::trunc(value) && !negativeZero) {
        return static_cast<std::size_t>(std::to_chars(text, last, static_cast<long>(value)).ptr -
                                        text);
    }
    if (fixed && magnitude >= SMALLEST_FIXED) {
        const std::to_chars_result shortest =
            std::to_chars(text, last, value, std::chars_format::fixed);
        if (shortest.ec == std::errc() && significantDigits(text, shortest.ptr) <= PRECISION) {
            return static_cast<std::size_t>(shortest.ptr - text);
        }
    }
    const std::to_chars_result rounded =
        std::to_chars(text, last, value, std::chars_format::general, PRECISION);
    return rounded.ec == std::errc() ? static_cast<std::size_t>(rounded.ptr - text) : 0;
}
#endif

}  // namespace

PlainNumberPut::iter_type PlainNumberPut::do_put(const iter_type out, std::ios_base& stream,
                                                 const char fill, const long value) const {
    if (!hasDefaultFormat(stream)) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
    char text[24];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::copy(text, written.ptr, out);
}

PlainNumberPut::iter_type PlainNumberPut::do_put(const iter_type out, std::ios_base& stream,
                                                 const char fill, const double value) const {
#if defined(__cpp_lib_to_chars)
    if (hasDefaultFormat(stream) && stream.precision() == PRECISION && std::isfinite(value)) {
        char text[LONGEST_REAL];
        const std::size_t length = writeReal(value, text);
        if (length > 0) {
            return std::copy(text, text + length, out);
        }
    }
#endif
    return std::num_put<char>::do_put(out, stream, fill, value);
}

const std::locale& plainNumberLocale() {
    // The locale owns its facets and deletes this one with itself, once nothing holds it: std::cout
    // outlives every static object, so it gets the classic locale back at exit.
    static const std::locale locale = [] {
        std::atexit([] { std::cout.imbue(std::locale::classic()); });
        return std::locale(std::locale::classic(), new PlainNumberPut);
    }();
    return locale;
}
