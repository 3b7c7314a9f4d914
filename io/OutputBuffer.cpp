#include "io/OutputBuffer.h"

#include <cerrno>

#include "io/StreamFailure.h"

OutputBuffer::OutputBuffer(OutputSink& sink) : sink(sink) {
    setp(bytes.data(), bytes.data() + bytes.size());
}

OutputBuffer::int_type OutputBuffer::overflow(const int_type character) {
    drain();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int OutputBuffer::sync() {
    drain();
    return 0;
}

void OutputBuffer::drain() {
    const char* const gathered = pbase();
    const auto count = static_cast<std::size_t>(pptr() - gathered);
    // Emptied first: the flush at exit, after a failure, has nothing left to write.
    setp(bytes.data(), bytes.data() + bytes.size());
    // The reason is taken at once, before anything else can change errno.
    if (count > 0 && !sink.write(gathered, count)) {
        abandonRun("cannot write to standard output", errno);
    }
}
