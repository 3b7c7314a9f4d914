#include "io/WindowsText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(WindowsTextTest, GivesUtf16OnlyForValidUtf8) {
    struct Case {
        std::string utf8;
        std::optional<std::wstring> wide;
    };
    const Case cases[] = {
        {"", L""},
        {"voidfarer.doc", L"voidfarer.doc"},
        {"Voidfarer \xc3\xa5\xe2\x98\x85", L"Voidfarer \u00e5\u2605"},
        // Beyond the first plane: a pair of surrogates.
        {"\xf0\x9f\x9a\x80.doc", L"\xd83d\xde80.doc"},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        // Each would read as U+FFFD, the name of another file.
        {"\xff.doc", std::nullopt},
        {"\xc3", std::nullopt},
        {"\xed\xa0\x80.doc", std::nullopt},
        {"\xc0\xae.doc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideFromUtf8(c.utf8), c.wide) << c.utf8;
    }
}
