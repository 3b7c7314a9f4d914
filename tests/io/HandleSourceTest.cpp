#include "io/HandleSource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "io/NoWaitPipe.h"
#include "io/TemporaryHandle.h"

namespace {

// An anonymous pipe, as a parent process gives its child for standard input.
class Pipe {
public:
    Pipe() {
        if (CreatePipe(&readEnd, &writeEnd, nullptr, 0) == 0) {
            ADD_FAILURE() << "no pipe";
        }
    }
    ~Pipe() {
        closeWriteEnd();
        CloseHandle(readEnd);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    HANDLE reader() const { return readEnd; }
    void write(const std::string& text) const {
        DWORD written = 0;
        EXPECT_NE(
            WriteFile(writeEnd, text.data(), static_cast<DWORD>(text.size()), &written, nullptr),
            0);
    }
    void closeWriteEnd() {
        if (writeEnd != nullptr) {
            CloseHandle(writeEnd);
            writeEnd = nullptr;
        }
    }

private:
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
};

// Every read up to the end of input or an error, which reads as "error".
std::vector<std::string> readToTheEnd(HandleSource& source, const std::size_t capacity) {
    std::vector<std::string> reads;
    std::string buffer(capacity, '\0');
    while (true) {
        const std::ptrdiff_t count = source.read(buffer.data(), capacity);
        if (count <= 0) {
            reads.push_back(count == 0 ? "" : "error");
            return reads;
        }
        reads.push_back(buffer.substr(0, static_cast<std::size_t>(count)));
    }
}

// Types `keys` into the console, as a player would at the keyboard.
void typeAtConsole(const HANDLE console, const std::wstring& keys) {
    std::vector<INPUT_RECORD> records;
    for (const wchar_t key : keys) {
        for (const BOOL down : {TRUE, FALSE}) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.bKeyDown = down;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.uChar.UnicodeChar = key;
            record.Event.KeyEvent.wVirtualKeyCode = key == L'\r' ? VK_RETURN : 0;
            record.Event.KeyEvent.dwControlKeyState = key == L'\x1a' ? LEFT_CTRL_PRESSED : 0;
            records.push_back(record);
        }
    }
    DWORD written = 0;
    ASSERT_NE(
        WriteConsoleInputW(console, records.data(), static_cast<DWORD>(records.size()), &written),
        0);
}

}  // namespace

TEST(HandleSourceTest, ReadsAPipeToItsEndWhenTheWriterCloses) {
    // A pipe's bytes pass as they are, a Ctrl-Z among them: only a console ends there.
    const std::string typed = "nav 1\r\n\x1a\nxxx\n";
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        Pipe pipe;
        pipe.write(typed);
        pipe.closeWriteEnd();
        HandleSource source(pipe.reader());
        std::vector<std::string> reads = readToTheEnd(source, capacity);
        EXPECT_EQ(reads.back(), "") << capacity;
        reads.pop_back();
        std::string joined;
        for (const std::string& read : reads) {
            EXPECT_LE(read.size(), capacity);
            joined += read;
        }
        EXPECT_EQ(joined, typed) << capacity;
    }
}

TEST(HandleSourceTest, WaitsForInputTypedLateIntoAPipeLeftInNoWaitMode) {
    NoWaitPipe pipe;
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        DWORD written = 0;
        EXPECT_NE(WriteFile(pipe.other(), "nav 4\n", 6, &written, nullptr), 0);
    });
    HandleSource source(pipe.game());
    char buffer[64];
    const std::ptrdiff_t count = source.read(buffer, sizeof buffer);
    writer.join();
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0))),
              "nav 4\n");
}

TEST(HandleSourceTest, ReadsAMessageLongerThanItsBufferInParts) {
    // Whoever started the game may give it a pipe read in message mode.
    NoWaitPipe pipe(NoWaitPipe::Mode::Messages);
    DWORD written = 0;
    ASSERT_NE(WriteFile(pipe.other(), "nav 1\n", 6, &written, nullptr), 0);
    ASSERT_NE(WriteFile(pipe.other(), "pha 200\n", 8, &written, nullptr), 0);
    HandleSource source(pipe.game());
    std::vector<std::string> reads;
    char buffer[4];
    for (int i = 0; i < 4; ++i) {
        const std::ptrdiff_t count = source.read(buffer, sizeof buffer);
        reads.emplace_back(count < 0 ? "error"
                                     : std::string(buffer, static_cast<std::size_t>(count)));
    }
    EXPECT_EQ(reads, (std::vector<std::string>{"nav ", "1\n", "pha ", "200\n"}));
}

TEST(HandleSourceTest, FailsWithTheReasonLinuxGivesForTheSameStream) {
    // Windows fails a read of a folder as it fails some devices'; Linux names the folder. A
    // stream open for writing alone is denied, where Linux calls it bad.
    const TemporaryHandle folder(TemporaryHandle::Kind::Folder);
    const TemporaryHandle writeOnly(TemporaryHandle::Kind::FileForWriting);
    struct Case {
        const char* what;
        HANDLE handle;
        int error;
    };
    const Case cases[] = {
        {"no standard input", nullptr, EBADF},
        {"an invalid handle", INVALID_HANDLE_VALUE, EBADF},
        {"a folder", folder.get(), EISDIR},
        {"a file open for writing only", writeOnly.get(), EBADF},
    };
    for (const Case& c : cases) {
        HandleSource source(c.handle);
        char byte = 0;
        errno = 0;
        EXPECT_EQ(source.read(&byte, 1), -1) << c.what;
        EXPECT_EQ(errno, c.error) << c.what;
    }
}

// Needs standard input to be a console, as it is under a terminal: tests/windows runs it there.
TEST(HandleSourceTest, DISABLED_ConsoleReadsEndWhereOneStartsWithCtrlZ) {
    const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    ASSERT_NE(GetConsoleMode(console, &mode), 0) << "standard input is no console";
    // A read that starts with Ctrl-Z ends the input, wherever in a line it starts, as Windows's
    // console host rules: a whole line's read passes a Ctrl-Z inside it, and one read in pieces
    // ends where a piece starts with it. The console keeps the rest of a line read in part, past
    // a flush, so the smallest reads go last.
    struct Case {
        std::size_t capacity;
        std::string read;
    };
    const Case cases[] = {{4096, "nav 1\x1a\r\n"}, {5, "nav 1"}, {1, "nav 1"}};
    for (const Case& c : cases) {
        FlushConsoleInputBuffer(console);
        typeAtConsole(console, L"nav 1\x1a\r\x1a\rxxx\r");
        HandleSource source(console);
        std::vector<std::string> reads = readToTheEnd(source, c.capacity);
        EXPECT_EQ(reads.back(), "") << c.capacity;
        reads.pop_back();
        std::string joined;
        for (const std::string& read : reads) {
            joined += read;
        }
        EXPECT_EQ(joined, c.read) << c.capacity;
    }
    FlushConsoleInputBuffer(console);
}
