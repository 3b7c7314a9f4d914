// The stream's default format for the game's whole and real numbers (plain decimal; at most six
// significant digits, no trailing zeros), written through std::to_chars, which the standard holds
// to printf's own text, without printf's parsing of a format for each number. Any other format,
// and a library without to_chars for reals, is left to the standard facet.
#pragma once

#include <locale>

class PlainNumberPut : public std::num_put<char> {
protected:
    using std::num_put<char>::do_put;
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, long value) const override;
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double value) const override;
};

// The classic locale, its numbers written by PlainNumberPut: the game's standard output has it
// from the title on, and the classic locale again at exit.
const std::locale& plainNumberLocale();
