#include "web/PageInput.h"

#include <emscripten.h>

#include <algorithm>
#include <climits>

namespace {

// The page keeps the typed lines; the game's stack is unwound while it waits for one.
EM_ASYNC_JS(int, awaitTypedBytes, (char* buffer, int capacity), {
    const typed = await Module.nextInput(capacity);
    HEAPU8.set(typed, buffer);
    return typed.length;
});

}  // namespace

std::ptrdiff_t PageInput::read(char* buffer, const std::size_t capacity) {
    return awaitTypedBytes(buffer, static_cast<int>(std::min<std::size_t>(capacity, INT_MAX)));
}
