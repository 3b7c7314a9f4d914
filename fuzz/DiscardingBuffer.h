// The fuzzed games' screen: it takes whatever a game prints and keeps none of it, and no write
// to it ever fails, so a game plays on as it would on a terminal.
#pragma once

#include <streambuf>

class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(const int_type character) override { return traits_type::not_eof(character); }
    std::streamsize xsputn(const char_type* /*text*/, const std::streamsize count) override {
        return count;
    }
};
