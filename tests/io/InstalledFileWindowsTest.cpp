/*
 * Reads the running test program by its bare name, recognising it by the MZ that opens a Windows
 * executable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "io/InstalledFile.h"

TEST(InstalledFileWindowsTest, LiesBesideTheRunningExecutable) {
    const std::optional<std::string> executable = readInstalledFile("voidfarer_tests.exe", 1 << 30);
    ASSERT_TRUE(executable);
    EXPECT_EQ(executable->substr(0, 2), "MZ");
}
