// The console's standard input and output, through whatever the platform gives for them:
// descriptors on POSIX systems, handles on Windows. The game's main plays over these.
#pragma once

#include "io/InputSource.h"
#include "io/OutputSink.h"

InputSource& standardInput();
OutputSink& standardOutput();
