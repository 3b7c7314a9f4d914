// The game's input stream buffer: it reads standard input, or any other source, through one
// seam, and bounds how much of a word it ever holds, so memory stays flat whatever arrives.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

#include "io/InputSource.h"

class InputBuffer : public std::streambuf {
public:
    // The longest word or number the game reads; anything longer names nothing and fits nowhere.
    static constexpr std::size_t LONGEST_WORD = 255;

    explicit InputBuffer(InputSource& source) : source(source) {}

    // The blanks of formatted reads in the classic locale, which the game never changes: the
    // space, and the tab up to the carriage return.
    static constexpr bool isBlank(const char byte) {
        return byte == ' ' || (byte >= '\t' && byte <= '\r');
    }

    // Consumes blanks and line ends, reading on as far as they go.
    void skipBlanks() { skipWhile(true); }

    // Skips blanks and line ends; when the word that follows is longer than LONGEST_WORD bytes,
    // consumes it whole, up to the next blank or the end of input, and answers true.
    bool discardOverlongWord();
    // Once discardOverlongWord has answered false, the word it found is held whole: this takes
    // it, up to the next blank or the end of input; empty when the input has ended first.
    std::string takeWord();
    // True once the input has ended and every byte of it has been taken.
    bool isExhausted() const { return ended && pending() == 0; }

protected:
    int_type underflow() override;

private:
    // Reads more after the bytes not yet taken; false once the input has ended. A read error
    // ends the run.
    bool fetch();
    // Consumes blanks, or with `blank` false the bytes of a word, reading on as far as they go.
    void skipWhile(bool blank);
    std::size_t pending() const { return static_cast<std::size_t>(egptr() - gptr()); }

    InputSource& source;
    // A source may find more after its end, as a terminal does after Ctrl-D; the game has ended
    // its dialogue by then.
    bool ended = false;
    std::array<char, 4096> bytes{};
};
