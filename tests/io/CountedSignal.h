// A signal caught without SA_RESTART, as a handler that a shell or a library installs may be: a
// system call it interrupts fails with EINTR. It counts the signals it catches while it lives,
// and gives the signal its earlier handler back at the end.
#pragma once

#include <csignal>

class CountedSignal {
public:
    explicit CountedSignal(const int signal) : signal(signal) {
        caught = 0;
        struct sigaction counting {};
        counting.sa_handler = [](int /*signal*/) { ++caught; };
        sigaction(signal, &counting, &saved);
    }
    ~CountedSignal() { sigaction(signal, &saved, nullptr); }
    CountedSignal(const CountedSignal&) = delete;
    CountedSignal& operator=(const CountedSignal&) = delete;

    int count() const { return caught; }

private:
    static inline volatile std::sig_atomic_t caught = 0;
    const int signal;
    struct sigaction saved {};
};
