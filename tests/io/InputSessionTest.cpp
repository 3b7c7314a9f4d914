#include "io/InputSession.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "io/Input.h"
#include "io/TextSource.h"

TEST(InputSessionTest, BindsTheStandardInputForItsLifetimeOnly) {
    std::istringstream before("before");
    std::streambuf* const saved = std::cin.rdbuf(before.rdbuf());
    {
        TextSource typed("nav " + std::string(InputBuffer::LONGEST_WORD + 1, 'v') + " srs\n");
        const InputSession session(typed);
        EXPECT_EQ(std::cin.rdbuf(), &InputSession::openBuffer());
        EXPECT_EQ(input::readWord(), "nav");
        // The session's buffer bounds the words: an overlong one names nothing.
        EXPECT_EQ(input::readWord(), "");
        EXPECT_EQ(input::readWord(), "srs");
    }
    EXPECT_EQ(std::cin.rdbuf(), before.rdbuf());
    std::cin.rdbuf(saved);
}

TEST(InputSessionTest, StartsFromNoTraceOfAnEarlierSession) {
    {
        TextSource typed("abc");
        const InputSession session(typed);
        EXPECT_FALSE(input::readInt().has_value());
    }
    TextSource typed("42\n");
    const InputSession session(typed);
    EXPECT_EQ(input::readInt(), 42);
}
