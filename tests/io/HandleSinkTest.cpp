#include "io/HandleSink.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "io/NoWaitPipe.h"
#include "io/TemporaryHandle.h"

namespace {

// Text of many lines, far more than a pipe holds.
std::string manyLines() {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += i % 80 == 79 ? '\n' : static_cast<char>('a' + i % 26);
    }
    return text;
}

}  // namespace

TEST(HandleSinkTest, WritesEveryByteAsItIsThroughASmallPipe) {
    // Line ends stay LF, and a pipe of one page takes the bytes over many writes.
    const std::string text = manyLines();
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

TEST(HandleSinkTest, WaitsOutASlowReaderOfAPipeLeftInNoWaitMode) {
    const std::string text = manyLines();
    NoWaitPipe pipe;
    std::string received;
    std::thread reader([&] {
        char buffer[1000];
        DWORD count = 0;
        while (received.size() < text.size() &&
               ReadFile(pipe.other(), buffer, sizeof buffer, &count, nullptr) != 0) {
            received.append(buffer, count);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    HandleSink sink(pipe.game());
    EXPECT_TRUE(sink.write(text.data(), text.size()));
    reader.join();
    EXPECT_EQ(received, text);
}

TEST(HandleSinkTest, WritesLargePiecesAgainOnceAFullPipeHasRoom) {
    // Each write reaches the reader as a message of its own, so the reader sees every piece's
    // size. The reader starts late, so the full pipe first takes only small pieces.
    const std::string text = manyLines();
    NoWaitPipe pipe(NoWaitPipe::Mode::Messages);
    std::string received;
    std::vector<DWORD> pieces;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::string buffer(1 << 16, '\0');
        DWORD count = 0;
        while (received.size() < text.size() &&
               ReadFile(pipe.other(), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                        nullptr) != 0) {
            received.append(buffer.data(), count);
            pieces.push_back(count);
        }
    });
    HandleSink sink(pipe.game());
    EXPECT_TRUE(sink.write(text.data(), text.size()));
    reader.join();
    EXPECT_EQ(received, text);
    // The last piece is whatever was left, however small.
    ASSERT_GE(pieces.size(), 2U);
    const auto smallest = std::min_element(pieces.begin(), pieces.end() - 1);
    EXPECT_GT(*std::max_element(smallest, pieces.end()), *smallest);
}

TEST(HandleSinkTest, FailsWithTheReasonAsOnEverySystem) {
    HANDLE readEnd = nullptr;
    HANDLE brokenPipe = nullptr;
    ASSERT_NE(CreatePipe(&readEnd, &brokenPipe, nullptr, 0), 0);
    CloseHandle(readEnd);
    // Windows fails a write to a folder as it fails some devices'; Linux never has a folder open
    // for writing. A stream open for reading alone is denied, where Linux calls it bad.
    const TemporaryHandle folder(TemporaryHandle::Kind::Folder);
    const TemporaryHandle readOnly(TemporaryHandle::Kind::FileForReading);
    struct Case {
        const char* what;
        HANDLE handle;
        int error;
    };
    const Case cases[] = {
        {"a pipe whose reader has gone", brokenPipe, EPIPE},
        {"no standard output", nullptr, EBADF},
        {"an invalid handle", INVALID_HANDLE_VALUE, EBADF},
        {"a folder", folder.get(), EBADF},
        {"a file open for reading only", readOnly.get(), EBADF},
    };
    for (const Case& c : cases) {
        HandleSink sink(c.handle);
        errno = 0;
        EXPECT_FALSE(sink.write("Command? ", 9)) << c.what;
        EXPECT_EQ(errno, c.error) << c.what;
    }
    CloseHandle(brokenPipe);
}
