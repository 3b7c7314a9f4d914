#include "io/SymbolicLink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>

#include "io/Scratch.h"

namespace {

// A path of `length` bytes, as deep as a player's folders may go: folders of ten bytes each.
std::string pathOfLength(const std::size_t length) {
    std::string path;
    while (path.size() < length) {
        path += path.size() % 10 == 0 ? '/' : 'v';
    }
    return path;
}

}  // namespace

TEST(SymbolicLinkTest, ReadsTheWholePathHoweverLong) {
    // The first read takes 256 bytes: a path that fills them may go on beyond.
    const Scratch scratch;
    const std::size_t lengths[] = {1, 255, 256, 257, 300, 511, 512, 513, 4000};
    for (const std::size_t length : lengths) {
        const std::string target = pathOfLength(length);
        const std::string link = scratch.path(std::to_string(length));
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << length;
        EXPECT_EQ(readSymbolicLink(link.c_str()), target) << length;
    }
}

TEST(SymbolicLinkTest, GivesNothingForWhatIsNoLink) {
    const Scratch scratch;
    EXPECT_EQ(readSymbolicLink(scratch.file("voidfarer.doc", "text").c_str()), std::nullopt);
    EXPECT_EQ(readSymbolicLink(scratch.path("missing").c_str()), std::nullopt);
}
