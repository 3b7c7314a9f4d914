/*
 * Checks that numbers written through plainNumberLocale() read exactly as a standard stream would
 * write them. In the default format the results are held against fixed texts, printf and
 * std::to_string; in other formats, against the classic locale. All of them go through printed(),
 * which gives a value its own stream.
 */
#include "game/PlainNumberPut.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <ios>
#include <random>
#include <sstream>
#include <string>

namespace {

// The new stream for each call keeps a width, flag or precision from leaking into the next
// comparison. Without a format the stream keeps its defaults.
template <typename Number>
std::string printed(const std::locale& locale, const Number value,
                    const std::function<void(std::ostream&)>& format = {}) {
    std::ostringstream out;
    out.imbue(locale);
    if (format) {
        format(out);
    }
    out << value;
    return out.str();
}

// A stream with default flags and its default precision of 6 formats reals as %.6g does, which
// makes this an independent reference.
std::string printfText(const double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

TEST(PlainNumberPutTest, WritesRealsAsTheStreamsDefaultFormat) {
    // 12.34375 and 1.015625 are exact in binary and lie halfway at the sixth digit, so they go to
    // the even neighbour: 12.3438 up, 1.01562 down. 0.0001 is the last power of ten before small
    // values switch to an exponent.
    const struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {3200, "3200"},
        {3201.12, "3201.12"},
        {-1.5, "-1.5"},
        {-3000, "-3000"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3, "0.666667"},
        {0.0001, "0.0001"},
        {0.000123456789, "0.000123457"},
        {1.0000005, "1"},
        {99999.94, "99999.9"},
        {9.9999995, "10"},
        {12.34375, "12.3438"},
        {1.015625, "1.01562"},
        {0.00001, "1e-05"},
        {100000, "100000"},
        {123456.7, "123457"},
        {-1e300, "-1e+300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printed(plainNumberLocale(), c.value), c.text) << c.text;
    }
}

// Reals of every size and of the shapes the game prints: stardates and tenths, courses and
// torpedo positions to the ten-thousandth, halves on the last digit, and plain random ones.
TEST(PlainNumberPutTest, AgreesWithPrintfOnManyReals) {
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937_64 generator(20260101);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> exponent(-7, 7);
    std::uniform_int_distribution<int> whole(0, 999999);
    std::uniform_int_distribution<int> decimals(0, 7);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (i % 4) {
            case 0: value = unit(generator) * std::pow(10.0, exponent(generator)); break;
            case 1: value = whole(generator) / std::pow(10.0, decimals(generator)); break;
            // The added half puts a seventh digit behind a six-digit number, such as 123456.5,
            // right where rounding has to decide.
            case 2: value = (whole(generator) + 0.5) / std::pow(10.0, decimals(generator)); break;
            default: value = 2000 + whole(generator) / 1000.0 + unit(generator) * 0.02; break;
        }
        // 3 and 4 share no factor, so each of the four shapes comes up with both signs.
        if (i % 3 == 0) {
            value = -value;
        }
        ASSERT_EQ(printed(plainNumberLocale(), value), printfText(value)) << printfText(value);
    }
}

TEST(PlainNumberPutTest, WritesWholeNumbersInPlainDecimal) {
    // The extremes matter because INT_MIN has no positive counterpart in an int.
    const int values[] = {INT_MIN, -3000, -1, 0, 7, 3000, INT_MAX};
    for (const int value : values) {
        EXPECT_EQ(printed(plainNumberLocale(), value), std::to_string(value));
    }
}

// Any format but the default is the standard facet's, padding and all.
TEST(PlainNumberPutTest, LeavesEveryOtherFormatToTheStandardFacet) {
    const std::function<void(std::ostream&)> formats[] = {
        [](std::ostream& out) { out.width(8); },
        [](std::ostream& out) { out << std::left << std::setfill('*') << std::setw(8); },
        [](std::ostream& out) { out << std::showpos; },
        [](std::ostream& out) { out << std::hex << std::showbase; },
        [](std::ostream& out) { out << std::fixed; },
        [](std::ostream& out) { out << std::scientific << std::uppercase; },
        [](std::ostream& out) { out << std::showpoint; },
        [](std::ostream& out) { out << std::uppercase; },
        [](std::ostream& out) { out.precision(3); },
    };
    const std::locale classic = std::locale::classic();
    for (const auto& format : formats) {
        for (const double value : {0.0, -2.5, 3201.125, 0.00012, 1e-05}) {
            EXPECT_EQ(printed(plainNumberLocale(), value, format), printed(classic, value, format));
        }
        for (const int value : {0, -42, 3000}) {
            EXPECT_EQ(printed(plainNumberLocale(), value, format), printed(classic, value, format));
        }
    }
}

}  // namespace
