#include "io/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "io/HandleSink.h"
#include "io/HandleSource.h"

InputSource& standardInput() {
    static HandleSource source(GetStdHandle(STD_INPUT_HANDLE));
    return source;
}

OutputSink& standardOutput() {
    // A failure's word on standard error keeps the line end it has on every other system.
    static const int errorsUntranslated = _setmode(_fileno(stderr), _O_BINARY);
    static_cast<void>(errorsUntranslated);
    static HandleSink sink(GetStdHandle(STD_OUTPUT_HANDLE));
    return sink;
}
