/*
 * Each read gives the least of capacity, piece and what is left: with a piece of 3, "hello" goes
 * out as "hel", "lo", then 0 or -1.
 */
#include "io/TextSource.h"

#include <algorithm>
#include <cerrno>

std::ptrdiff_t TextSource::read(char* const buffer, const std::size_t capacity) {
    ++reads;
    if (given == text.size() && error != 0) {
        errno = error;
        return -1;
    }
    const std::size_t count = std::min({capacity, piece, text.size() - given});
    std::copy_n(text.data() + given, count, buffer);
    given += count;
    return static_cast<std::ptrdiff_t>(count);
}
