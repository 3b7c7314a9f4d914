/*
 * Checks how the input functions share one stream of typed text: what a read takes, what it leaves
 * for the next one, and when a failure or the end of input is recorded. A test types its text,
 * reads through the input functions and then looks at the reader's flags, the unread text or the
 * printed pauses. Reads use the text up, so their order is part of what is checked. The last test
 * turns to output, where a failed write has to end the process at the next read.
 */
#include <cerrno>
#include <functional>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>

#include "io/Input.h"
#include "io/InputBuffer.h"
#include "io/InputSession.h"
#include "support/GameFixture.h"
#include "support/ScreenText.h"

using InputTest = GameFixture;

namespace {

// What the player typed after the pauses, as the next read of the game would find it.
std::string restOfInput() {
    // A stream of its own over the same buffer starts with clean flags, so an earlier failed read
    // does not stop it. It uses up the input, so callers check the reader's flags first.
    std::istream unread(&InputSession::openReader().unread());
    std::string rest;
    // With a null character as the delimiter, line ends are kept and the text runs to the end of
    // input, provided the test typed no null character.
    std::getline(unread, rest, '\0');
    return rest;
}

}  // namespace

TEST_F(InputTest, PauseTakesExactlyTheLineTypedAtIt) {
    struct Case {
        const char* typed;
        // A word read first leaves the rest of its line, which the first pause must drop before it
        // takes a line of its own. From "word and more", the pause drops " and more" with its line
        // end, takes the empty line and leaves "next".
        bool readWordFirst;
        int pauses;
        const char* left;
    };
    const Case cases[] = {
        {"\nnext\n", false, 1, "next\n"},
        // The line end a formatted read leaves behind is not the player's Enter.
        {"word\n\nnext\n", true, 1, "next\n"},
        {"word and more\n\nnext\n", true, 1, "next\n"},
        {"\n\nnext\n", false, 2, "next\n"},
        {"word\n\n\nnext\n", true, 2, "next\n"},
        {"\r\nnext\n", false, 1, "next\n"},
        // What the player types before the Enter goes with the pause.
        {"xyz\nnext\n", false, 1, "next\n"},
        {"\nxyz\nnext\n", false, 2, "next\n"},
        {"word\r\n\r\n\r\nnext\n", true, 2, "next\n"},
    };
    for (const Case& c : cases) {
        type(c.typed);
        if (c.readWordFirst) {
            ASSERT_TRUE(input::readWord()) << c.typed;
        }
        for (int i = 0; i < c.pauses; ++i) {
            input::pressEnter();
        }
        std::string expected;
        for (int i = 0; i < c.pauses; ++i) {
            expected += PAUSE_LINE;
        }
        EXPECT_EQ(output(), expected) << c.typed;
        EXPECT_EQ(restOfInput(), c.left) << c.typed;
    }
}

TEST_F(InputTest, PauseAfterAFailedNumberDiscardsTheRejectedAnswer) {
    // The rejected abc is still unread when the pause starts. The pause must get past the failure,
    // drop that line and then take the empty one.
    type("abc\n\nnext\n");
    EXPECT_FALSE(input::readInt());
    input::pressEnter();
    EXPECT_EQ(output(), PAUSE_LINE);
    EXPECT_EQ(restOfInput(), "next\n");
}

TEST_F(InputTest, PauseAtEndOfInputDoesNotWait) {
    type("");
    input::pressEnter();
    input::pressEnter();
    EXPECT_EQ(output(), PAUSE_LINE + PAUSE_LINE);

    // Here the input ends right after the word, so the pause finds no line end to drop.
    type("word");
    ASSERT_TRUE(input::readWord());
    input::pressEnter();
    EXPECT_EQ(output(), PAUSE_LINE);
}

TEST_F(InputTest, NumbersThatDoNotFitOrAreNotNumbersGiveNothing) {
    struct Case {
        const char* typed;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"42\n", 42}, {"  -3 rest\n", -3}, {"abc\n", {}}, {"99999999999\n", {}}, {"", {}},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(input::readInt(), c.value) << c.typed;
    }
}

TEST_F(InputTest, ReadsLeaveTheRestOfTheLineForTheNextRead) {
    type("nav 4.5 y\n");
    EXPECT_EQ(input::readWord(), "nav");
    EXPECT_EQ(input::readReal(), 4.5);
    EXPECT_EQ(input::readChar(), 'y');
    EXPECT_FALSE(input::readWord());
}

TEST_F(InputTest, AWordAtTheEndOfTheInputLeavesTheStreamAtItsEnd) {
    struct Case {
        std::string typed;
        std::optional<std::string> word;
        // Set when the read ran into the end of input while looking for a word or for the end of
        // one: "nav" does, "nav\n" stops at the line end.
        bool ended;
    };
    const Case cases[] = {
        {"nav", "nav", true},         {"nav\n", "nav", false},  {" \t nav 1", "nav", false},
        {"  \n", std::nullopt, true}, {"", std::nullopt, true},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(input::readWord(), c.word) << c.typed;
        EXPECT_EQ(InputSession::openReader().hasReachedEnd(), c.ended) << c.typed;
        EXPECT_EQ(InputSession::openReader().hasFailed(), !c.word) << c.typed;
    }
}

TEST_F(InputTest, AWholeNumberThatEndsTheInputHasNotFailed) {
    struct Case {
        std::string typed;
        std::optional<int> value;
        bool ended;
        std::string left;
    };
    // A number must be followed by white space or the end of input. In "1.5" the 1 is taken and
    // then rejected for the point, so the value is lost and ".5" stays unread.
    const Case cases[] = {
        {"12", 12, true, ""},     {"12\n", 12, false, "\n"},   {"12 nav", 12, false, " nav"},
        {"1.5", {}, false, ".5"}, {"12x\n", {}, false, "x\n"}, {"", {}, true, ""},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(input::readWholeNumber(), c.value) << c.typed;
        EXPECT_EQ(InputSession::openReader().hasFailed(), !c.value) << c.typed;
        EXPECT_EQ(InputSession::openReader().hasReachedEnd(), c.ended) << c.typed;
        EXPECT_EQ(restOfInput(), c.left) << c.typed;
    }
}

TEST_F(InputTest, AWordTooLongToBeOneReadsAsTheEmptyWordAndIsGoneWhole) {
    const std::string longest(InputBuffer::LONGEST_WORD, 'v');
    const std::string overlong = longest + "v";
    struct Case {
        std::string typed;
        std::string word;
    };
    // A word of exactly the longest length is kept; one character more gives the empty word, which
    // is a value and not a failed read. Null characters are not white space, so a million of them
    // form one overlong word.
    const Case cases[] = {
        {longest + " nav\n", longest},
        {overlong + " nav\n", ""},
        {"\n\n  " + std::string(1000000, '\0') + "\nnav\n", ""},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(input::readWord(), c.word);
        EXPECT_EQ(input::readWord(), "nav");
    }
    type(overlong);
    EXPECT_EQ(input::readWord(), "");
    EXPECT_FALSE(input::readWord());
}

TEST_F(InputTest, ANumberTooLongToBeOneDoesNotFitAndIsGoneWhole) {
    const std::string digits(InputBuffer::LONGEST_WORD, '9');
    struct Case {
        std::string typed;
        bool readsInt;
        bool readsReal;
        std::string left;
    };
    // The length of the whole word decides first. At the bound, 12 followed by x's still reads as
    // 12 and leaves the x's; one x more and nothing is read, with the word gone.
    const Case cases[] = {
        // Up to the bound a number reads as ever: as far as it goes, or not at all.
        {"12" + std::string(InputBuffer::LONGEST_WORD - 2, 'x') + " nav\n", true, true,
         std::string(InputBuffer::LONGEST_WORD - 2, 'x')},
        {digits + " nav\n", false, true, "nav"},
        {"12" + std::string(InputBuffer::LONGEST_WORD - 1, 'x') + " nav\n", false, false, "nav"},
        {"1" + digits + " nav\n", false, false, "nav"},
        {std::string(300, '-') + "\tnav\n", false, false, "nav"},
    };
    for (const Case& c : cases) {
        for (const bool real : {false, true}) {
            type(c.typed);
            const bool read = real ? input::readReal().has_value() : input::readInt().has_value();
            EXPECT_EQ(read, real ? c.readsReal : c.readsInt) << c.typed;
            // After a failed read the next one would fail too, whatever text is waiting.
            input::clearFailedRead();
            EXPECT_EQ(input::readWord(), c.left) << c.typed;
        }
    }
}

TEST_F(InputTest, AFailedReadLeavesEvenAnOverlongWordForTheCommandPrompt) {
    type("abc " + std::string(300, '9') + " nav\n");
    EXPECT_FALSE(input::readInt());
    // Failing again must use up neither abc nor the overlong number behind it.
    EXPECT_FALSE(input::readInt());
    input::clearFailedRead();
    EXPECT_EQ(input::readWord(), "abc");
    EXPECT_EQ(input::readWord(), "");
    EXPECT_EQ(input::readWord(), "nav");
}

namespace {

// Standard output on a full device: every write fails.
class FullDevice : public std::streambuf {
protected:
    int_type overflow(int_type /*byte*/) override {
        // The reason has to be in errno, as after a real failed write, because the expected
        // message names it.
        errno = ENOSPC;
        return traits_type::eof();
    }
};

}  // namespace

TEST_F(InputTest, EveryReadEndsTheRunOnceAWriteHasFailed) {
    const std::function<void()> reads[] = {
        [] { input::readWord(); },   [] { input::readChar(); },  [] { input::readInt(); },
        [] { input::readReal(); },   [] { input::readFloat(); }, [] { input::readWholeNumber(); },
        [] { input::pressEnter(); },
    };
    for (const auto& read : reads) {
        // The statement runs in a child process, so the replaced buffer of std::cout does not
        // reach this one. If the read returned instead of exiting, the check would fail.
        EXPECT_EXIT(
            {
                type("nav " + std::string(300, 'v') + "\n");
                FullDevice full;
                std::cout.rdbuf(&full);
                std::cout << "Command? " << std::flush;
                read();
            },
            testing::ExitedWithCode(1),
            "^voidfarer: cannot write to standard output: No space left on device\n$");
    }
}
