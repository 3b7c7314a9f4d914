/*
 * Each function builds its stream on the first call and returns that same object afterwards.
 */
#include "io/StandardStreams.h"

#include <unistd.h>

#include "io/DescriptorSink.h"
#include "io/DescriptorSource.h"

InputSource& standardInput() {
    static DescriptorSource source(STDIN_FILENO);
    return source;
}

OutputSink& standardOutput() {
    static DescriptorSink sink(STDOUT_FILENO);
    return sink;
}
