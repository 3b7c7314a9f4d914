// A handle that Windows fails to read or write as Linux would fail the same stream: the temporary
// folder, or a file made there and opened one way only. It is closed, and its file deleted, at
// the end.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

class TemporaryHandle {
public:
    enum class Kind { Folder, FileForReading, FileForWriting };

    explicit TemporaryHandle(const Kind kind) {
        wchar_t folder[MAX_PATH + 1];
        if (GetTempPathW(MAX_PATH + 1, folder) == 0) {
            ADD_FAILURE() << "no temporary folder";
            return;
        }
        const DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        if (kind == Kind::Folder) {
            handle = CreateFileW(folder, GENERIC_READ, shared, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        } else {
            wchar_t path[MAX_PATH + 1];
            if (GetTempFileNameW(folder, L"vf", 0, path) == 0) {
                ADD_FAILURE() << "no temporary file";
                return;
            }
            file = path;
            handle = CreateFileW(path, kind == Kind::FileForReading ? GENERIC_READ : GENERIC_WRITE,
                                 shared, nullptr, OPEN_EXISTING, 0, nullptr);
        }
        if (handle == INVALID_HANDLE_VALUE) {
            ADD_FAILURE() << "cannot open the temporary folder or file";
        }
    }
    ~TemporaryHandle() {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
        if (!file.empty()) {
            DeleteFileW(file.c_str());
        }
    }
    TemporaryHandle(const TemporaryHandle&) = delete;
    TemporaryHandle& operator=(const TemporaryHandle&) = delete;

    HANDLE get() const { return handle; }

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::wstring file;
};
