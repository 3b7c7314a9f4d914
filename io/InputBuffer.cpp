#include "io/InputBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "io/StreamFailure.h"

namespace {

// A function object, so the searches inline it.
constexpr auto isBlankByte = [](const char byte) { return InputBuffer::isBlank(byte); };

}  // namespace

bool InputBuffer::discardOverlongWord() {
    skipWhile(true);
    // A terminal gives a line at a time and waits for the next: once the word's end is in, there
    // is nothing more to ask for.
    const auto wordEnd = [this] { return std::find_if(gptr(), egptr(), isBlankByte); };
    while (wordEnd() == egptr() && pending() <= LONGEST_WORD && fetch()) {
    }
    if (static_cast<std::size_t>(wordEnd() - gptr()) <= LONGEST_WORD) {
        return false;
    }
    skipWhile(false);
    return true;
}

std::string InputBuffer::takeWord() {
    char* const end = std::find_if(gptr(), egptr(), isBlankByte);
    std::string word(gptr(), end);
    setg(eback(), end, egptr());
    return word;
}

void InputBuffer::skipWhile(const bool blank) {
    const auto stop = [blank](const char byte) { return isBlankByte(byte) != blank; };
    do {
        setg(eback(), std::find_if(gptr(), egptr(), stop), egptr());
    } while (pending() == 0 && fetch());
}

InputBuffer::int_type InputBuffer::underflow() {
    if (pending() == 0 && !fetch()) {
        return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
}

bool InputBuffer::fetch() {
    if (ended) {
        return false;
    }
    const std::size_t kept = pending();
    if (kept > 0) {
        std::memmove(bytes.data(), gptr(), kept);
    }
    char* const space = bytes.data() + kept;
    const std::ptrdiff_t read = source.read(space, bytes.size() - kept);
    if (read < 0) {
        abandonRun("cannot read standard input", errno);
    }
    setg(bytes.data(), bytes.data(), space + read);
    ended = read == 0;
    return !ended;
}
