// Every front end reads the player's numbers alike: what a read takes, its value, whether it
// fails, what it leaves and whether it met the end of input. The expected answers are those of
// the console game on Linux, whose C++ library the game's own reader follows; where the tests are
// built with that library, each answer is checked against it too.
#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <optional>
#include <sstream>
#include <string>

#include "io/InputSession.h"
#include "io/TextSource.h"

namespace {

enum class Kind { Int, Real, Float, Char };

struct Case {
    Kind kind;
    std::string typed;
    // Floats and characters as the doubles they convert to.
    std::optional<double> value;
    std::string left;
    bool ended;
};

const std::string DIGITS_255 = std::string(255, '9') + "\n";

const Case CASES[] = {
    // Signs and points.
    {Kind::Real, "1.5 rest", 1.5, " rest", false},
    {Kind::Real, "+4\n", 4, "\n", false},
    {Kind::Real, "-3\n", -3, "\n", false},
    {Kind::Real, "-0\n", -0.0, "\n", false},
    {Kind::Real, ".5\n", 0.5, "\n", false},
    {Kind::Real, "5.\n", 5, "\n", false},
    {Kind::Real, "00.5\n", 0.5, "\n", false},
    {Kind::Real, "1.2.3\n", 1.2, ".3\n", false},
    {Kind::Float, "1.2.3\n", double(1.2f), ".3\n", false},
    {Kind::Real, ".\n", {}, "\n", false},
    {Kind::Real, "-\n", {}, "\n", false},
    {Kind::Real, "+.\n", {}, "\n", false},
    // Exponents, with and without their digits.
    {Kind::Real, "1e5\n", 1e5, "\n", false},
    {Kind::Real, "1E2x\n", 100, "x\n", false},
    {Kind::Real, "1e5.3\n", 1e5, ".3\n", false},
    {Kind::Real, "1e\n", {}, "\n", false},
    {Kind::Real, "1e+\n", {}, "\n", false},
    {Kind::Real, "1e-\n", {}, "\n", false},
    {Kind::Float, "1e-\n", {}, "\n", false},
    {Kind::Real, "0e\n", {}, "\n", false},
    {Kind::Real, "1e+-5\n", {}, "-5\n", false},
    {Kind::Real, "-.e1\n", {}, "e1\n", false},
    {Kind::Float, "-.e1\n", {}, "e1\n", false},
    // Too large fails; too small reads as what is left of it.
    {Kind::Real, "1e400\n", {}, "\n", false},
    {Kind::Float, "1e400\n", {}, "\n", false},
    {Kind::Float, "3.5e38\n", {}, "\n", false},
    {Kind::Real, "3.5e38\n", 3.5e38, "\n", false},
    {Kind::Real, "1e-400\n", 0, "\n", false},
    {Kind::Float, "1e-400\n", 0, "\n", false},
    {Kind::Float, "1e-50\n", 0, "\n", false},
    {Kind::Real, "1e-50\n", 1e-50, "\n", false},
    {Kind::Real, "1e-40\n", 1e-40, "\n", false},
    {Kind::Float, "1e-40\n", 9.9999461011147596e-41, "\n", false},
    // What other libraries take for numbers.
    {Kind::Real, "0x10\n", 0, "x10\n", false},
    {Kind::Float, "0x10\n", 0, "x10\n", false},
    {Kind::Real, "inf\n", {}, "inf\n", false},
    {Kind::Float, "nan\n", {}, "nan\n", false},
    {Kind::Real, "nav\n", {}, "nav\n", false},
    {Kind::Float, "nav\n", {}, "nav\n", false},
    {Kind::Real, "1,5\n", 1, ",5\n", false},
    {Kind::Real, "12abc\n", 12, "abc\n", false},
    // Blanks and line ends before the answer, no answer, the end of input inside a number.
    {Kind::Real, "  \n\t\n 7\n", 7, "\n", false},
    {Kind::Real, "", {}, "", true},
    {Kind::Float, "", {}, "", true},
    {Kind::Real, "12", 12, "", true},
    {Kind::Float, "12", 12, "", true},
    {Kind::Real, "1e", {}, "", true},
    {Kind::Real, "-", {}, "", true},
    // 255 nines round to 1e255.
    {Kind::Real, DIGITS_255, 1e255, "\n", false},
    {Kind::Float, DIGITS_255, {}, "\n", false},
    // Whole numbers.
    {Kind::Int, "42\n", 42, "\n", false},
    {Kind::Int, "+7\n", 7, "\n", false},
    {Kind::Int, "-0\n", 0, "\n", false},
    {Kind::Int, "007\n", 7, "\n", false},
    {Kind::Int, "-\n", {}, "\n", false},
    {Kind::Int, "+x\n", {}, "x\n", false},
    {Kind::Int, "2147483647\n", 2147483647, "\n", false},
    {Kind::Int, "-2147483648\n", -2147483648.0, "\n", false},
    {Kind::Int, "2147483648\n", {}, "\n", false},
    {Kind::Int, "-2147483649\n", {}, "\n", false},
    {Kind::Int, "99999999999\n", {}, "\n", false},
    {Kind::Int, DIGITS_255, {}, "\n", false},
    {Kind::Int, "0x10\n", 0, "x10\n", false},
    {Kind::Int, "1.5\n", 1, ".5\n", false},
    {Kind::Int, "1,5\n", 1, ",5\n", false},
    {Kind::Int, "12abc\n", 12, "abc\n", false},
    {Kind::Int, "inf\n", {}, "inf\n", false},
    {Kind::Int, "", {}, "", true},
    {Kind::Int, "12", 12, "", true},
    // Characters.
    {Kind::Char, "y\n", 'y', "\n", false},
    {Kind::Char, "yes\n", 'y', "es\n", false},
    {Kind::Char, "  \n n\n", 'n', "\n", false},
    {Kind::Char, "\t\n", {}, "", true},
    {Kind::Char, "", {}, "", true},
};

std::optional<double> readAs(InputReader& reader, const Kind kind) {
    switch (kind) {
        case Kind::Int: return reader.readInt();
        case Kind::Real: return reader.readReal();
        case Kind::Float: return reader.readFloat();
        case Kind::Char: return reader.readChar();
    }
    return std::nullopt;
}

std::string restOf(std::istream& stream) {
    stream.clear();
    std::string rest;
    std::getline(stream, rest, '\0');
    return rest;
}

void expectSameValue(const std::optional<double> actual, const std::optional<double> expected,
                     const std::string& typed) {
    EXPECT_EQ(actual, expected) << typed;
    if (actual && expected) {
        EXPECT_EQ(std::signbit(*actual), std::signbit(*expected)) << typed;
    }
}

#if defined(__GLIBCXX__)
template <typename Number>
std::optional<double> extracted(std::istream& stream) {
    Number value{};
    if (!(stream >> value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> extractedAs(std::istream& stream, const Kind kind) {
    switch (kind) {
        case Kind::Int: return extracted<int>(stream);
        case Kind::Real: return extracted<double>(stream);
        case Kind::Float: return extracted<float>(stream);
        case Kind::Char: return extracted<char>(stream);
    }
    return std::nullopt;
}
#endif

}  // namespace

TEST(NumberReadTest, EveryReadTakesWhatTheConsoleGameTakes) {
    for (const Case& c : CASES) {
        TextSource typed(c.typed);
        const InputSession session(typed);
        InputReader& reader = InputSession::openReader();
        expectSameValue(readAs(reader, c.kind), c.value, c.typed);
        EXPECT_EQ(reader.hasFailed(), !c.value) << c.typed;
        EXPECT_EQ(reader.hasReachedEnd(), c.ended) << c.typed;
        std::istream unread(&reader.unread());
        EXPECT_EQ(restOf(unread), c.left) << c.typed;
    }
}

#if defined(__GLIBCXX__)
TEST(NumberReadTest, TheExpectedAnswersAreTheConsoleLibrarysOwn) {
    for (const Case& c : CASES) {
        std::istringstream stream(c.typed);
        expectSameValue(extractedAs(stream, c.kind), c.value, c.typed);
        EXPECT_EQ(stream.eof(), c.ended) << c.typed;
        EXPECT_EQ(restOf(stream), c.left) << c.typed;
    }
}
#endif
