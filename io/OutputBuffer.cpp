#include "io/OutputBuffer.h"

OutputBuffer::OutputBuffer(OutputSink& sink) : sink(sink) {
    setp(bytes.data(), bytes.data() + bytes.size());
}

OutputBuffer::int_type OutputBuffer::overflow(const int_type character) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int OutputBuffer::sync() { return drain() ? 0 : -1; }

bool OutputBuffer::drain() {
    const char* const gathered = pbase();
    const auto count = static_cast<std::size_t>(pptr() - gathered);
    // What could not be written is dropped: the stream is bad from then on, and the run ends.
    setp(bytes.data(), bytes.data() + bytes.size());
    return count == 0 || sink.write(gathered, count);
}
