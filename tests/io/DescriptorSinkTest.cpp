#include "io/DescriptorSink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "io/CountedSignal.h"
#include "io/OutputBuffer.h"

namespace {

// A pipe of one page whose reader takes a little at a time after a while, as a slow terminal or
// a busy program would: a write meets a full pipe, and its bytes go in over many writes.
class SlowReader {
public:
    SlowReader() {
        if (pipe(ends) != 0) {
            ADD_FAILURE() << "no pipe";
        }
        fcntl(ends[1], F_SETPIPE_SZ, 4096);
        reader = std::thread([this] { readAll(); });
    }
    ~SlowReader() {
        closeWriteEnd();
        reader.join();
        close(ends[0]);
    }
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;

    int writeEnd() const { return ends[1]; }
    pthread_t readerThread() { return reader.native_handle(); }
    // Everything the reader got, once the write end is closed.
    std::string received() {
        closeWriteEnd();
        reader.join();
        reader = std::thread([] {});
        return got;
    }

private:
    void readAll() {
        // The writer's thread, not this one, is the one a signal must interrupt.
        sigset_t interrupting;
        sigemptyset(&interrupting);
        sigaddset(&interrupting, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &interrupting, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        char piece[512];
        ssize_t count = 0;
        while ((count = read(ends[0], piece, sizeof piece)) > 0) {
            got.append(piece, static_cast<std::size_t>(count));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void closeWriteEnd() {
        if (ends[1] >= 0) {
            close(ends[1]);
            ends[1] = -1;
        }
    }

    int ends[2] = {-1, -1};
    std::string got;
    std::thread reader;
};

// Every byte value, over many pages, so a lost, doubled or reordered piece shows.
std::string transcript() {
    std::string text;
    for (int i = 0; i < 64 * 1024; ++i) {
        text += static_cast<char>(i * 7 % 256);
    }
    return text;
}

// Sends SIGUSR1 to the calling thread after `delay`, while it waits in a call.
class LateSignal {
public:
    explicit LateSignal(const std::chrono::milliseconds delay)
        : sender([delay, target = pthread_self()] {
              std::this_thread::sleep_for(delay);
              pthread_kill(target, SIGUSR1);
          }) {}
    ~LateSignal() { sender.join(); }
    LateSignal(const LateSignal&) = delete;
    LateSignal& operator=(const LateSignal&) = delete;

private:
    std::thread sender;
};

// A descriptor that takes the first four bytes, then none, and says nothing of why: errno keeps
// what an earlier call left in it, an interruption, which a sink must not take for the reason.
// It counts how often it is asked, and fails outright once asked too often, so a sink that asks
// for ever fails the test instead of hanging it.
int writesAsked = 0;
ssize_t takesFourBytesThenNone(int /*descriptor*/, const void* /*bytes*/, const std::size_t count) {
    ++writesAsked;
    if (writesAsked > 100) {
        errno = EIO;
        return -1;
    }
    errno = EINTR;
    return writesAsked == 1 ? static_cast<ssize_t>(std::min<std::size_t>(count, 4)) : 0;
}

}  // namespace

TEST(DescriptorSinkTest, WritesEverythingToADescriptorLeftNonBlocking) {
    SlowReader screen;
    ASSERT_EQ(fcntl(screen.writeEnd(), F_SETFL, O_NONBLOCK), 0);
    DescriptorSink sink(screen.writeEnd());
    const std::string text = transcript();
    EXPECT_TRUE(sink.write(text.data(), text.size()));
    EXPECT_EQ(screen.received(), text);
}

TEST(DescriptorSinkTest, WritesOnWhenASignalInterruptsTheWriteOrItsWait) {
    // The pipe is full before the sink's first write: only a write that has moved no byte yet
    // fails with EINTR, and on a descriptor left non-blocking the sink waits, and the wait is
    // what the signal interrupts.
    struct Case {
        const char* interrupted;
        bool nonBlocking;
    };
    const Case cases[] = {{"the write", false}, {"the wait on a non-blocking descriptor", true}};
    for (const Case& c : cases) {
        const CountedSignal interruption(SIGUSR1);
        SlowReader screen;
        if (c.nonBlocking) {
            ASSERT_EQ(fcntl(screen.writeEnd(), F_SETFL, O_NONBLOCK), 0);
        }
        // Made first, so the signal comes while the sink waits, even in a slow build.
        const std::string text = transcript();
        const std::string filling(4096, 'f');
        ASSERT_EQ(write(screen.writeEnd(), filling.data(), filling.size()), 4096);
        DescriptorSink sink(screen.writeEnd());
        {
            const LateSignal whileWaiting(std::chrono::milliseconds(30));
            EXPECT_TRUE(sink.write(text.data(), text.size())) << c.interrupted;
        }
        EXPECT_EQ(screen.received(), filling + text) << c.interrupted;
        EXPECT_EQ(interruption.count(), 1) << c.interrupted;
    }
}

TEST(DescriptorSinkTest, FailsWhereTheDescriptorTakesNoneOfTheBytes) {
    writesAsked = 0;
    DescriptorSink stalled(1, takesFourBytesThenNone);
    EXPECT_FALSE(stalled.write("Command? ", 9));
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(writesAsked, 2);
    EXPECT_EXIT(
        {
            writesAsked = 0;
            DescriptorSink sink(1, takesFourBytesThenNone);
            OutputBuffer buffer(sink);
            std::ostream screen(&buffer);
            screen << "Command? " << std::flush;
            std::exit(0);
        },
        testing::ExitedWithCode(1),
        "^voidfarer: cannot write to standard output: the system took none of the bytes and "
        "named no error\n$");
}

TEST(DescriptorSinkTest, FailsWithTheReasonWhenTheBytesCannotBeWritten) {
    const int full = open("/dev/full", O_WRONLY);
    DescriptorSink deviceFull(full);
    EXPECT_FALSE(deviceFull.write("Command? ", 9));
    EXPECT_EQ(errno, ENOSPC);
    close(full);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    DescriptorSink readerGone(ends[1]);
    EXPECT_FALSE(readerGone.write("Command? ", 9));
    EXPECT_EQ(errno, EPIPE);
    std::signal(SIGPIPE, previous);
    close(ends[1]);
}
