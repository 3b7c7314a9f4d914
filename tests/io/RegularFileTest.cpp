/*
 * Checks that readRegularFile gives back a file's exact bytes up to a size limit and gives nothing
 * for a larger file, another kind of file or a missing one. Each test makes its files in a Scratch
 * directory of its own.
 */
#include "io/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "io/Scratch.h"

namespace {

constexpr std::size_t LARGEST = 1048576;

}  // namespace

TEST(RegularFileTest, ReadsASmallRegularFileWhole) {
    const Scratch scratch;
    // The empty file must give an empty text, which is a result and not a refusal; the last case
    // is exactly as large as the limit allows.
    const std::string cases[] = {"", "Line 1\nLine 2\n", "no line end", std::string(LARGEST, 'x')};
    for (const std::string& contents : cases) {
        EXPECT_EQ(readRegularFile(scratch.file("doc", contents).c_str(), LARGEST), contents);
    }
}

TEST(RegularFileTest, RefusesWhatIsNoSmallRegularFileWithoutWaiting) {
    const Scratch scratch;
    // Nothing ever opens this pipe to write, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo(scratch.path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", scratch.path("zero").c_str()), 0);
    ASSERT_EQ(symlink("/dev/urandom", scratch.path("random").c_str()), 0);
    ASSERT_EQ(mkdir(scratch.path("directory").c_str(), 0700), 0);
    const std::string cases[] = {
        scratch.file("large", std::string(LARGEST + 1, 'x')),
        scratch.path("fifo"),
        scratch.path("zero"),
        scratch.path("random"),
        scratch.path("directory"),
        scratch.path("missing"),
        "/dev/tty",
    };
    for (const std::string& path : cases) {
        EXPECT_FALSE(readRegularFile(path.c_str(), LARGEST)) << path;
    }
}
