// Fuzzes whole games. The first four bytes of an input are the clock that seeds its galaxy, in
// seconds, least significant byte first, so the fuzzer reaches every galaxy the game can draw;
// the rest is what the player types. Each input plays a fresh game in this process, since every
// game starts from a complete reset. With VOIDFARER_FUZZ_ISOLATE=1 in the environment, each
// plays in a child process of its own instead, slower, for a fault that needs isolating: the
// parent aborts, and libFuzzer keeps the input, when the child crashed, was stopped by a
// sanitizer or a broken sector map, exited otherwise than with status 0, or ran past its time
// limit.
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>

#include "fuzz/DiscardingBuffer.h"
#include "game/PlayGame.h"
#include "io/Clock.h"
#include "io/TextSource.h"

namespace {

constexpr std::size_t CLOCK_BYTES = 4;
// Far beyond what a game of a few kilobytes of commands needs, even under the sanitizers.
constexpr unsigned TIME_LIMIT_SECONDS = 10;

std::time_t clockOf(const std::uint8_t* data, const std::size_t size) {
    std::uint32_t seconds = 0;
    for (std::size_t i = 0; i < CLOCK_BYTES && i < size; ++i) {
        seconds |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }
    return static_cast<std::time_t>(seconds);
}

void playInput(const std::uint8_t* data, const std::size_t size) {
    const std::time_t clock = clockOf(data, size);
    replaceClock([clock] { return clock; });
    const std::size_t skipped = size < CLOCK_BYTES ? size : CLOCK_BYTES;
    TextSource typed(std::string(reinterpret_cast<const char*>(data) + skipped, size - skipped));
    DiscardingBuffer screen;
    std::streambuf* const terminal = std::cout.rdbuf(&screen);
    playGame(typed);
    std::cout.rdbuf(terminal);
}

}  // namespace

// The linker's bounds of the inline coverage counters of every instrumented object. An isolated
// game hands its counters back through shared memory, so the parent's libFuzzer sees its
// coverage.
extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's own names.
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
}

namespace {

bool isolated = false;
std::uint8_t* childCounters = nullptr;

std::size_t counterBytes() {
    return static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

[[noreturn]] void playIsolatedGame(const std::uint8_t* data, const std::size_t size) {
    std::signal(SIGALRM, SIG_DFL);
    alarm(TIME_LIMIT_SECONDS);
    playInput(data, size);
    if (childCounters != nullptr) {
        std::memcpy(childCounters, __start___sancov_cntrs, counterBytes());
    }
    _exit(0);
}

[[noreturn]] void reportLostGame(const int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        std::fprintf(stderr, "The game ran past its time limit of %u s.\n", TIME_LIMIT_SECONDS);
    } else if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "The game was killed by signal %d (%s).\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    } else {
        std::fprintf(stderr, "The game exited with status %d.\n", WEXITSTATUS(status));
    }
    std::abort();
}

void forkGame(const std::uint8_t* data, const std::size_t size) {
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::abort();
    }
    if (child == 0) {
        playIsolatedGame(data, size);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // libFuzzer's own timer may interrupt the wait; anything else is the harness's fault.
        if (errno != EINTR) {
            std::perror("waitpid");
            std::abort();
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        reportLostGame(status);
    }
    if (childCounters != nullptr) {
        std::memcpy(__start___sancov_cntrs, childCounters, counterBytes());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* const isolate = std::getenv("VOIDFARER_FUZZ_ISOLATE");
    isolated = isolate != nullptr && std::strcmp(isolate, "1") == 0;
    if (isolated && counterBytes() > 0) {
        void* shared = mmap(nullptr, counterBytes(), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared != MAP_FAILED) {
            childCounters = static_cast<std::uint8_t*>(shared);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    if (isolated) {
        forkGame(data, size);
    } else {
        playInput(data, size);
    }
    return 0;
}
