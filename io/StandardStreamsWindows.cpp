#include "io/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "io/HandleSink.h"
#include "io/HandleSource.h"

namespace {

// A failure's word on standard error ends its line with LF alone, as on every other system, and not
// with the CR LF of the C library's text mode.
void writeStandardErrorUntranslated() { _setmode(_fileno(stderr), _O_BINARY); }

}  // namespace

InputSource& standardInput() {
    static HandleSource source(GetStdHandle(STD_INPUT_HANDLE));
    return source;
}

OutputSink& standardOutput() {
    // The game's output and its failures' words go out together, so one call readies both.
    writeStandardErrorUntranslated();
    static HandleSink sink(GetStdHandle(STD_OUTPUT_HANDLE));
    return sink;
}
