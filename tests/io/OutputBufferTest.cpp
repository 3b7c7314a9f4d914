/*
 * Checks when buffered text reaches the sink and what a failed write does to the program. A
 * std::ostream writes into an OutputBuffer, which hands its text on to a RecordingSink, and the
 * tests look at the pieces recorded there. The sink must outlive the buffer and the buffer the
 * stream, so they are declared in that order.
 */
#include "io/OutputBuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "io/OutputSink.h"

namespace {

// Keeps each write apart, so a test sees where the writes fall; fails from its `failing`-th write
// on, as a full disk would.
class RecordingSink : public OutputSink {
public:
    explicit RecordingSink(const std::size_t failing = SIZE_MAX) : failing(failing) {}

    bool write(const char* bytes, const std::size_t count) override {
        // The number of the write at hand: with `failing` at 2 the first is kept and the second
        // refused. Refused writes are not recorded, so the count stands still and later ones fail
        // too.
        if (writes.size() + 1 >= failing) {
            errno = ENOSPC;
            return false;
        }
        writes.emplace_back(bytes, count);
        return true;
    }

    std::vector<std::string> writes;

private:
    const std::size_t failing;
};

}  // namespace

TEST(OutputBufferTest, WritesOnceAtEachFlushAndNeverForNothing) {
    RecordingSink sink;
    OutputBuffer buffer(sink);
    std::ostream screen(&buffer);
    // The second flush has nothing new to pass on and must not show up as an empty write.
    screen << "Warp Factor (0-8): " << std::flush << std::flush;
    screen << "Stardate " << 3000.5 << std::endl << "Command? " << std::flush;
    EXPECT_EQ(sink.writes,
              (std::vector<std::string>{"Warp Factor (0-8): ", "Stardate 3000.5\n", "Command? "}));
}

TEST(OutputBufferTest, PassesOnTextLongerThanItHoldsWhole) {
    RecordingSink sink;
    OutputBuffer buffer(sink);
    std::ostream screen(&buffer);
    std::string page;
    for (int line = 1; line <= 2000; ++line) {
        page += "Line " + std::to_string(line) + "\n";
    }
    screen << page << std::flush;
    std::string written;
    // Joins the pieces, as the test leaves open where the buffer splits the page.
    for (const std::string& piece : sink.writes) {
        written += piece;
    }
    EXPECT_EQ(written, page);
}

TEST(OutputBufferTest, AFailedWriteEndsTheRunWithTheSinksReason) {
    // The statement runs in a child process; had it survived the failed write, it would exit with
    // 0 and fail the test.
    EXPECT_EXIT(
        {
            RecordingSink sink(2);
            OutputBuffer buffer(sink);
            std::ostream screen(&buffer);
            screen << "Command? " << std::flush;
            screen << "Course (1-9): " << std::flush;
            // Never reached: what runs after a failed write could change the reason.
            errno = EINVAL;
            screen << "Warp Factor (0-8): " << std::flush;
            std::exit(0);
        },
        testing::ExitedWithCode(1),
        "^voidfarer: cannot write to standard output: No space left on device\n$");
}
