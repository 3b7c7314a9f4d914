/*
 * Converts in two calls, the first to measure and the second to fill; both must use the same
 * flags.
 */
#include "io/WindowsText.h"

#include <windows.h>

#include <climits>

std::optional<std::wstring> wideFromUtf8(const std::string& text) {
    // MultiByteToWideChar fails on a length of 0, so empty text is answered here.
    if (text.empty()) {
        return std::wstring();
    }
    if (text.size() > INT_MAX) {
        return std::nullopt;
    }
    const int size = static_cast<int>(text.size());
    // MB_ERR_INVALID_CHARS makes malformed bytes fail the call instead of being replaced.
    const int wideSize =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wideSize <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                            wideSize) != wideSize) {
        return std::nullopt;
    }
    return wide;
}
