/*
 * Checks a DescriptorSource against real pipes and a directory: a read has to wait on an empty
 * pipe, carry on after a signal, and tell the end of input from an error. LatePipe sends its text
 * from a second thread while the test's own thread reads, and readOnce turns one read into a
 * string to compare.
 */
#include "io/DescriptorSource.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "io/CountedSignal.h"

namespace {

// A pipe whose writer speaks only after a while, so a read meets an empty pipe first.
class LatePipe {
public:
    LatePipe() {
        if (pipe(ends) != 0) {
            ADD_FAILURE() << "no pipe";
        }
    }
    ~LatePipe() {
        // The thread was never started if an assertion ended the test early. It is joined before
        // the closes, as it still writes to `ends[1]`.
        if (writer.joinable()) {
            writer.join();
        }
        close(ends[0]);
        close(ends[1]);
    }
    LatePipe(const LatePipe&) = delete;
    LatePipe& operator=(const LatePipe&) = delete;

    int readEnd() const { return ends[0]; }
    void writeLater(const std::string& text) {
        // `text` is captured by copy: the caller's temporary string is gone before the thread
        // wakes.
        writer = std::thread([this, text] {
            // The reader's thread, not this one, is the one a signal must interrupt.
            sigset_t alarm;
            sigemptyset(&alarm);
            sigaddset(&alarm, SIGALRM);
            pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        });
    }

private:
    int ends[2] = {-1, -1};
    std::thread writer;
};

std::string readOnce(DescriptorSource& source) {
    char buffer[64];
    const std::ptrdiff_t count = source.read(buffer, sizeof buffer);
    // A count of 0 gives the empty string, so the end of input stays distinct from "error".
    return count < 0 ? "error" : std::string(buffer, static_cast<std::size_t>(count));
}

}  // namespace

TEST(DescriptorSourceTest, WaitsForInputOnADescriptorLeftNonBlocking) {
    LatePipe input;
    ASSERT_EQ(fcntl(input.readEnd(), F_SETFL, O_NONBLOCK), 0);
    DescriptorSource source(input.readEnd());
    input.writeLater("nav 4\n");
    EXPECT_EQ(readOnce(source), "nav 4\n");
}

TEST(DescriptorSourceTest, ReadsOnWhenASignalInterruptsTheRead) {
    const CountedSignal interruption(SIGALRM);
    LatePipe input;
    DescriptorSource source(input.readEnd());
    input.writeLater("nav 4\n");
    itimerval soon{};
    // The 20 ms fall inside the writer's sleep of 100 ms, so the signal meets a waiting read. The
    // zero interval makes the timer fire once.
    soon.it_value.tv_usec = 20000;
    ASSERT_EQ(setitimer(ITIMER_REAL, &soon, nullptr), 0);
    EXPECT_EQ(readOnce(source), "nav 4\n");
    EXPECT_EQ(interruption.count(), 1);
}

TEST(DescriptorSourceTest, AnswersEndOfInputAndErrors) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[1]);
    DescriptorSource ended(ends[0]);
    EXPECT_EQ(readOnce(ended), "");
    close(ends[0]);

    const int directory = open(".", O_RDONLY | O_DIRECTORY);
    DescriptorSource notAFile(directory);
    EXPECT_EQ(readOnce(notAFile), "error");
    EXPECT_EQ(errno, EISDIR);
    close(directory);
}
