// The fuzzed games' screen: it takes whatever a game prints and keeps none of it, and no write
// to it ever fails, so a game plays on as it would on a terminal.
#pragma once

#include <cstddef>

#include "io/OutputSink.h"

class DiscardingSink : public OutputSink {
public:
    bool write(const char* /*bytes*/, std::size_t /*count*/) override { return true; }
};
