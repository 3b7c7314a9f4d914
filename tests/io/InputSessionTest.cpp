/*
 * Checks the lifetime rules of InputSession: the input functions read through the open session, a
 * new session starts afresh, and a read without a session or a second session ends the program.
 * Each session is declared after its TextSource, so it is destroyed first.
 */
#include "io/InputSession.h"

#include <gtest/gtest.h>

#include <string>

#include "io/Input.h"
#include "io/TextSource.h"

TEST(InputSessionTest, ReadsThroughItsReaderForItsLifetimeOnly) {
    {
        TextSource typed("nav " + std::string(InputBuffer::LONGEST_WORD + 1, 'v') + " srs\n");
        const InputSession session(typed);
        EXPECT_EQ(input::readWord(), "nav");
        // The session's buffer bounds the words: an overlong one names nothing.
        EXPECT_EQ(input::readWord(), "");
        EXPECT_EQ(input::readWord(), "srs");
    }
    EXPECT_DEATH(input::readWord(),
                 "^voidfarer: program fault: the game read its input with no "
                 "input session open\n$");
}

TEST(InputSessionTest, StartsFromNoTraceOfAnEarlierSession) {
    {
        TextSource typed("abc");
        const InputSession session(typed);
        // This leaves both a failed read and unread letters behind; neither may reach the session
        // below.
        EXPECT_FALSE(input::readInt().has_value());
    }
    TextSource typed("42\n");
    const InputSession session(typed);
    EXPECT_EQ(input::readInt(), 42);
}

TEST(InputSessionTest, ASecondSessionWhileOneIsOpenEndsTheProgramInEveryBuild) {
    TextSource first("nav\n");
    const InputSession session(first);
    EXPECT_DEATH(
        {
            TextSource second("srs\n");
            const InputSession nested(second);
        },
        "^voidfarer: program fault: an input session was opened while another was open\n$");
    // The nested session died in a child process, so this one still has its input.
    EXPECT_EQ(input::readWord(), "nav");
}
