#include "game/PlainNumberPut.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int SIGNIFICANT_DIGITS = 6;
constexpr std::uint64_t SMALLEST_SIX_DIGITS = 100000;
constexpr std::uint64_t SMALLEST_SEVEN_DIGITS = 1000000;
// The exponents that fixed notation serves and this writes: 1e-4 up to, not including, 1e5.
constexpr int LOWEST_EXPONENT = -4;
constexpr int HIGHEST_EXPONENT = 4;
constexpr double POWERS_OF_TEN[] = {1e-4, 1e-3, 1e-2, 1e-1, 1,   1e1, 1e2,
                                    1e3,  1e4,  1e5,  1e6,  1e7, 1e8, 1e9};
// Far wider than the error of one multiplication by an exact power of ten, below a million.
constexpr double TIE_MARGIN = 1e-7;

double powerOfTen(const int exponent) { return POWERS_OF_TEN[exponent - LOWEST_EXPONENT]; }

// Only the stream's defaults: decimal, no sign for positives, no forced point, no width.
bool hasDefaultFormat(const std::ios_base& stream) {
    const std::ios_base::fmtflags formatting = std::ios_base::basefield |
                                               std::ios_base::floatfield | std::ios_base::showpos |
                                               std::ios_base::showpoint | std::ios_base::showbase;
    const std::ios_base::fmtflags flags = stream.flags() & formatting;
    return (flags == std::ios_base::dec || flags == std::ios_base::fmtflags{}) &&
           stream.width() == 0;
}

}  // namespace

std::size_t PlainNumberPut::formatReal(const double value, char* const text) {
    char* end = text;
    if (std::signbit(value)) {
        *end++ = '-';
    }
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        *end++ = '0';
        return static_cast<std::size_t>(end - text);
    }
    if (!(magnitude >= powerOfTen(LOWEST_EXPONENT) &&
          magnitude < powerOfTen(HIGHEST_EXPONENT + 1))) {
        return 0;
    }
    int exponent = HIGHEST_EXPONENT;
    while (exponent > LOWEST_EXPONENT && magnitude < powerOfTen(exponent)) {
        --exponent;
    }
    // The six significant digits as one whole number; an exponent misjudged at a power of ten
    // shows as a seventh digit or a missing sixth.
    const int decimals = SIGNIFICANT_DIGITS - 1 - exponent;
    const double scaled = magnitude * powerOfTen(decimals);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < TIE_MARGIN) {
        return 0;
    }
    const auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits < SMALLEST_SIX_DIGITS || digits >= SMALLEST_SEVEN_DIGITS) {
        return 0;
    }
    char figures[SIGNIFICANT_DIGITS];
    std::to_chars(figures, figures + SIGNIFICANT_DIGITS, digits);
    int significant = SIGNIFICANT_DIGITS;
    while (significant > exponent + 1 && figures[significant - 1] == '0') {
        --significant;
    }
    if (exponent >= 0) {
        end = std::copy(figures, figures + exponent + 1, end);
        if (significant > exponent + 1) {
            *end++ = '.';
            end = std::copy(figures + exponent + 1, figures + significant, end);
        }
    } else {
        *end++ = '0';
        *end++ = '.';
        end = std::fill_n(end, -exponent - 1, '0');
        end = std::copy(figures, figures + significant, end);
    }
    return static_cast<std::size_t>(end - text);
}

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
    char text[LONGEST_REAL];
    const std::size_t length = hasDefaultFormat(stream) && stream.precision() == SIGNIFICANT_DIGITS
                                   ? formatReal(value, text)
                                   : 0;
    if (length == 0) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
    return std::copy(text, text + length, out);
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
