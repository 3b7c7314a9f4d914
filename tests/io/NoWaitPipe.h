// A named pipe whose game end is in no-wait mode, as whoever starts the game may leave it: a
// read finds it empty at once, and a write finds it full. The other end waits as usual.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

class NoWaitPipe {
public:
    // In message mode each write reaches the other end as a message of its own, and both ends
    // read messages.
    enum class Mode : DWORD { Bytes = PIPE_TYPE_BYTE, Messages = PIPE_TYPE_MESSAGE };

    explicit NoWaitPipe(const Mode mode = Mode::Bytes) {
        static int made = 0;
        const std::wstring name = L"\\\\.\\pipe\\voidfarer-test-" +
                                  std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(++made);
        DWORD readMode = mode == Mode::Messages ? PIPE_READMODE_MESSAGE : PIPE_READMODE_BYTE;
        gameEnd = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX,
                                   static_cast<DWORD>(mode) | readMode | PIPE_NOWAIT, 1, 4096, 4096,
                                   0, nullptr);
        otherEnd = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        if (gameEnd == INVALID_HANDLE_VALUE || otherEnd == INVALID_HANDLE_VALUE ||
            SetNamedPipeHandleState(otherEnd, &readMode, nullptr, nullptr) == 0) {
            ADD_FAILURE() << "no pipe";
        }
    }
    ~NoWaitPipe() {
        closeGameEnd();
        CloseHandle(otherEnd);
    }
    NoWaitPipe(const NoWaitPipe&) = delete;
    NoWaitPipe& operator=(const NoWaitPipe&) = delete;

    HANDLE game() const { return gameEnd; }
    HANDLE other() const { return otherEnd; }
    void closeGameEnd() {
        if (gameEnd != INVALID_HANDLE_VALUE) {
            CloseHandle(gameEnd);
            gameEnd = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE gameEnd = INVALID_HANDLE_VALUE;
    HANDLE otherEnd = INVALID_HANDLE_VALUE;
};
