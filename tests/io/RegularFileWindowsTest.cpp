#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/RegularFile.h"

namespace {

constexpr std::size_t LARGEST = 1048576;

// A fresh folder for the files of one test, gone with it; its name is not ASCII, as a player's
// own folder's need not be.
class Scratch {
public:
    Scratch()
        : folder(std::filesystem::temp_directory_path() /
                 std::filesystem::u8path("regular-file-\xc3\xa5\xe2\x98\x85-" +
                                         std::to_string(GetCurrentProcessId()))) {
        std::filesystem::create_directories(folder);
    }
    ~Scratch() { std::filesystem::remove_all(folder); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // The path in UTF-8, as the game keeps it, of a name in UTF-8.
    std::string path(const std::string& name) const {
        return (folder / std::filesystem::u8path(name)).u8string();
    }
    std::string file(const std::string& name, const std::string& text) const {
        std::ofstream(folder / std::filesystem::u8path(name), std::ios::binary) << text;
        return path(name);
    }
    std::string subfolder(const std::string& name) const {
        std::filesystem::create_directory(folder / name);
        return path(name);
    }

private:
    const std::filesystem::path folder;
};

}  // namespace

TEST(RegularFileWindowsTest, ReadsASmallRegularFileWholeWithItsLineEnds) {
    const Scratch scratch;
    const std::string cases[] = {"", "Line 1\nLine 2\n", "Line 1\r\nLine 2\r\n",
                                 std::string("\x1a\0 end", 6), std::string(LARGEST, 'x')};
    for (const std::string& contents : cases) {
        EXPECT_EQ(readRegularFile(scratch.file("doc", contents).c_str(), LARGEST), contents);
    }
}

TEST(RegularFileWindowsTest, RefusesWhatIsNoSmallFileOnADisk) {
    const Scratch scratch;
    scratch.file("doc-\xef\xbf\xbd", "Line 1\n");
    const std::string cases[] = {
        scratch.file("large", std::string(LARGEST + 1, 'x')),
        scratch.subfolder("folder"),
        scratch.path("missing"),
        "",
        // Device names, which Windows opens wherever they stand.
        "NUL",
        "CON",
        "CONIN$",
        scratch.path("NUL"),
        // No UTF-8, though the file it would name with U+FFFD in its place is there.
        scratch.path("doc-") + "\xff",
    };
    for (const std::string& path : cases) {
        EXPECT_FALSE(readRegularFile(path.c_str(), LARGEST)) << path;
    }
}
