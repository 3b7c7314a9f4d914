#include "web/InputSourceBuffer.h"

InputSourceBuffer::int_type InputSourceBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (!ended) {
        const std::ptrdiff_t count = source.read(bytes.data(), bytes.size());
        if (count > 0) {
            setg(bytes.data(), bytes.data(), bytes.data() + count);
            return traits_type::to_int_type(*gptr());
        }
        // An error ends the input as the end of it does: the game then closes as it always does.
        ended = true;
    }
    return traits_type::eof();
}
