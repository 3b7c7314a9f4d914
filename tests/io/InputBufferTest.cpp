/*
 * Runs an InputBuffer over texts that a TextSource hands out in pieces of many sizes, so that a
 * word or a refill may break at different places. The tests cover plain reading, the discarding of
 * words over LONGEST_WORD, how often the source is asked, and the exit on a read error. After a
 * discard, readAll shows exactly what was left.
 */
#include "io/InputBuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <istream>
#include <iterator>
#include <string>

#include "io/TextSource.h"

namespace {

// The pieces a source may hand out: a byte at a time, a pipe's odd sizes, everything at once.
constexpr std::size_t PIECES[] = {1, 7, 300, 4096, 1000000};

// These two stand on either side of the bound: LONGEST is still kept as a word, and one byte more
// makes it OVERLONG.
const std::string OVERLONG(InputBuffer::LONGEST_WORD + 1, 'v');
const std::string LONGEST(InputBuffer::LONGEST_WORD, 'v');

std::string readAll(InputBuffer& buffer) {
    std::istream in(&buffer);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(InputBufferTest, PassesEveryByteOnInOrder) {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        // 7 and 256 share no factor, so each run of 256 bytes holds every value once: 0, 7, 14 and
        // so on, with i = 37 giving 259 % 256 = 3.
        text += static_cast<char>(i * 7 % 256);
    }
    for (const std::size_t piece : PIECES) {
        TextSource source(text, piece);
        InputBuffer buffer(source);
        EXPECT_EQ(readAll(buffer), text) << piece;
    }
}

TEST(InputBufferTest, ConsumesAWordLongerThanTheLongestWholeAndNothingElse) {
    struct Case {
        std::string typed;
        bool discarded;
        std::string left;
    };
    // Blanks ahead of a word put it across the buffer's refills.
    const std::string blanks(4000, ' ');
    // Blanks ahead of a word are consumed even when the word is kept, but the blank after it
    // stays. NUL bytes count as part of a word, and "12" with LONGEST_WORD - 1 letters is one byte
    // over the bound.
    const Case cases[] = {
        {LONGEST + " nav\n", false, LONGEST + " nav\n"},
        {" \t\n" + LONGEST, false, LONGEST},
        {OVERLONG + " nav\n", true, " nav\n"},
        {" \r\n" + OVERLONG + "\nnav", true, "\nnav"},
        {blanks + OVERLONG + "\tnav", true, "\tnav"},
        {blanks + LONGEST + "\tnav", false, LONGEST + "\tnav"},
        {std::string(3000000, '\0') + "\nnav", true, "\nnav"},
        {"12" + std::string(InputBuffer::LONGEST_WORD - 1, 'x') + " nav", true, " nav"},
        {OVERLONG, true, ""},
        {"   ", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : PIECES) {
            TextSource source(c.typed, piece);
            InputBuffer buffer(source);
            EXPECT_EQ(buffer.discardOverlongWord(), c.discarded) << c.typed.size() << " " << piece;
            EXPECT_EQ(readAll(buffer), c.left) << c.typed.size() << " " << piece;
        }
    }
}

TEST(InputBufferTest, AsksForNoMoreOnceTheWordHasEnded) {
    // A terminal gives a line at a time and waits for the next line before it answers again.
    const std::string lines[] = {"she 2000\n", "nav\n", "  y\n", LONGEST + "\n", "\t3 1\n"};
    for (const std::string& line : lines) {
        TextSource source(line);
        InputBuffer buffer(source);
        EXPECT_FALSE(buffer.discardOverlongWord()) << line;
        EXPECT_EQ(source.getReads(), 1) << line;
    }
}

TEST(InputBufferTest, AsksNoMoreOnceTheInputHasEnded) {
    TextSource source("nav");
    InputBuffer buffer(source);
    EXPECT_EQ(readAll(buffer), "nav");
    // The end has been met by now, so neither call below may raise this count: a terminal could
    // answer a further read with new input.
    const int reads = source.getReads();
    EXPECT_EQ(buffer.sgetc(), std::char_traits<char>::eof());
    EXPECT_FALSE(buffer.discardOverlongWord());
    EXPECT_EQ(source.getReads(), reads);
}

TEST(InputBufferTest, ReadErrorEndsTheRunWithItsReason) {
    // The block runs in a child process, so the exit ends only that child. The pattern is anchored
    // at both ends, so nothing else may appear on standard error.
    EXPECT_EXIT(
        {
            TextSource source("nav", 1000, EIO);
            InputBuffer buffer(source);
            readAll(buffer);
        },
        testing::ExitedWithCode(1),
        "^voidfarer: cannot read standard input: Input/output error\n$");
}
