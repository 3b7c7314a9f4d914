#include "io/HandleSink.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <string>
#include <thread>

TEST(HandleSinkTest, WritesEveryByteAsItIsThroughASmallPipe) {
    // Line ends stay LF, and a pipe of one page takes the bytes over many writes.
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += i % 80 == 79 ? '\n' : static_cast<char>('a' + i % 26);
    }
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_NE(CreatePipe(&readEnd, &writeEnd, nullptr, 4096), 0);
    std::string received;
    std::thread reader([&] {
        char buffer[1000];
        DWORD count = 0;
        while (ReadFile(readEnd, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0) {
            received.append(buffer, count);
        }
    });
    HandleSink sink(writeEnd);
    EXPECT_TRUE(sink.write(text.data(), text.size()));
    CloseHandle(writeEnd);
    reader.join();
    CloseHandle(readEnd);
    EXPECT_EQ(received, text);
}

TEST(HandleSinkTest, FailsWithTheReasonAsOnEverySystem) {
    HANDLE readEnd = nullptr;
    HANDLE brokenPipe = nullptr;
    ASSERT_NE(CreatePipe(&readEnd, &brokenPipe, nullptr, 0), 0);
    CloseHandle(readEnd);
    struct Case {
        const char* what;
        HANDLE handle;
        int error;
    };
    const Case cases[] = {
        {"a pipe whose reader has gone", brokenPipe, EPIPE},
        {"no standard output", nullptr, EBADF},
        {"an invalid handle", INVALID_HANDLE_VALUE, EBADF},
    };
    for (const Case& c : cases) {
        HandleSink sink(c.handle);
        errno = 0;
        EXPECT_FALSE(sink.write("Command? ", 9)) << c.what;
        EXPECT_EQ(errno, c.error) << c.what;
    }
    CloseHandle(brokenPipe);
}
