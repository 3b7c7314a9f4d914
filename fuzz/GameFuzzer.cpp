// Fuzzes whole games. The first four bytes of an input are the clock that seeds its galaxy, in
// seconds, least significant byte first, so the fuzzer reaches every galaxy the game can draw;
// the rest is what the player types. Each input plays a fresh game in this process, since every
// game starts from a complete reset; libFuzzer's -fork=N plays them in child processes instead,
// for a fault that needs isolating (fuzz/run.sh).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "fuzz/DiscardingSink.h"
#include "game/PlayGame.h"
#include "io/TextSource.h"

namespace {

constexpr std::size_t CLOCK_BYTES = 4;

std::time_t clockOf(const std::uint8_t* data, const std::size_t size) {
    std::uint32_t seconds = 0;
    for (std::size_t i = 0; i < CLOCK_BYTES && i < size; ++i) {
        seconds |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }
    return static_cast<std::time_t>(seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::time_t clock = clockOf(data, size);
    const std::size_t skipped = size < CLOCK_BYTES ? size : CLOCK_BYTES;
    TextSource typed(std::string(reinterpret_cast<const char*>(data) + skipped, size - skipped));
    DiscardingSink screen;
    playGame(typed, screen, [clock] { return clock; });
    return 0;
}
