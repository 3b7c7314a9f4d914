// The stream's default format for the game's whole and real numbers (plain decimal; at most six
// significant digits, no trailing zeros), written without a trip through printf for each one.
// Whatever it cannot be sure of, it leaves to the standard facet, so the bytes never differ.
#pragma once

#include <cstddef>
#include <locale>

class PlainNumberPut : public std::num_put<char> {
public:
    // Room for the longest text formatReal writes: a sign, "0.000" and six digits.
    static constexpr std::size_t LONGEST_REAL = 16;

    // Writes into `text` what printf's "%.6g" makes of the value and answers its length, or
    // answers 0 where only printf's exact arithmetic can tell: a digit on a rounding tie, or a
    // value beyond the fixed notation's range of 0.0001 up to 100000.
    static std::size_t formatReal(double value, char* text);

protected:
    using std::num_put<char>::do_put;
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, long value) const override;
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double value) const override;
};

// The classic locale, its numbers written by PlainNumberPut: the game's standard output has it
// from the title on, and the classic locale again at exit.
const std::locale& plainNumberLocale();
