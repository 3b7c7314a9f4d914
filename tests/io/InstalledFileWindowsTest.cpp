#include <gtest/gtest.h>

#include <string>

#include "io/InstalledFile.h"
#include "io/RegularFile.h"

TEST(InstalledFileWindowsTest, LiesBesideTheRunningExecutable) {
    const std::string path = installedFile("voidfarer_tests.exe");
    const std::optional<std::string> executable = readRegularFile(path.c_str(), 1 << 30);
    ASSERT_TRUE(executable) << path;
    EXPECT_EQ(executable->substr(0, 2), "MZ");
}
