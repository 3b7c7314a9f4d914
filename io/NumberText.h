// A number as the player typed it: its characters taken from the input by a decimal number's
// grammar, then converted. The game decides this itself because the platforms' libraries take
// different characters for a number ("0x10", "inf", "1e-") and would play different games.
#pragma once

#include <optional>
#include <streambuf>
#include <string>

class NumberText {
public:
    // Takes an optional sign and the digits that follow, and nothing more.
    static NumberText takeWhole(std::streambuf& input);
    // Takes an optional sign, digits with at most one point, and then, once a digit has been
    // taken, an exponent: an "e" or "E", an optional sign and digits. A character the grammar
    // cannot take ends the number and stays unread, so "1e" is taken whole and "-.e1" as "-.".
    static NumberText takeReal(std::streambuf& input);

    // The value, unless the text is no number or does not fit; a real too small to be told from
    // zero reads as what the conversion makes of it, zero or a subnormal.
    std::optional<int> toInt() const;
    std::optional<double> toDouble() const;
    std::optional<float> toFloat() const;

    // True when the input ended where the number did.
    bool reachedEnd() const { return ended; }

private:
    NumberText(std::string text, const bool ended) : text(std::move(text)), ended(ended) {}

    const std::string text;
    const bool ended;
};
