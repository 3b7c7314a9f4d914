// Fuzzes the whole standard input of a game. The game keeps its state in the one global
// `theGame`, so each input plays a fresh game in a child process forked from the untouched
// parent; the parent aborts, and libFuzzer keeps the input, when the child crashed, was stopped
// by a sanitizer or a broken sector map, exited otherwise than with status 0, or ran past its
// time limit.
#include <fcntl.h>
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

#include "game/Game.h"

#ifndef VOIDFARER_DOC_DIR
#define VOIDFARER_DOC_DIR "."
#endif

namespace {

// The clock of the end-to-end scripts' "@clock 2026-01-01 00:04:15" (UTC): the ship starts at
// the galaxy's right edge with three enemy ships and a starbase in its quadrant.
constexpr std::time_t FIXED_CLOCK = 1767225855;
// Far beyond what a game of a few kilobytes of commands needs, even under the sanitizers.
constexpr unsigned TIME_LIMIT_SECONDS = 10;

}  // namespace

// The game seeds its random generator from the clock; this build's clock stands still, so every
// input replays exactly.
extern "C" std::time_t time(std::time_t* now) noexcept {
    if (now != nullptr) {
        *now = FIXED_CLOCK;
    }
    return FIXED_CLOCK;
}

// The linker's bounds of the inline coverage counters of every instrumented object. The child
// hands its counters back through shared memory, so the parent's libFuzzer sees the game's
// coverage.
extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's own names.
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
}

namespace {

std::uint8_t* childCounters = nullptr;

std::size_t counterBytes() {
    return static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

bool writeAll(const int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

[[noreturn]] void playGame(const int input) {
    std::signal(SIGALRM, SIG_DFL);
    alarm(TIME_LIMIT_SECONDS);
    dup2(input, STDIN_FILENO);
    close(input);
    const int discard = open("/dev/null", O_WRONLY);
    dup2(discard, STDOUT_FILENO);
    close(discard);
    if (chdir(VOIDFARER_DOC_DIR) != 0) {
        std::perror("chdir");
    }
    theGame.showTitle();
    theGame.run();
    std::cout.flush();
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (counterBytes() > 0) {
        void* shared = mmap(nullptr, counterBytes(), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared != MAP_FAILED) {
            childCounters = static_cast<std::uint8_t*>(shared);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const int input = memfd_create("standard input", 0);
    if (input < 0 || !writeAll(input, data, size) || lseek(input, 0, SEEK_SET) != 0) {
        std::perror("standard input of the game");
        std::abort();
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::abort();
    }
    if (child == 0) {
        playGame(input);
    }
    close(input);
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
    return 0;
}
