// Whole-process benchmarks of the game as a player runs it: the time from launch to the first
// "Command? " prompt, and the time to play a long scripted game through to its end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string PROMPT = "Command? ";
// The galaxy the long game was written for: it docks, then patrols beside the starbase.
const char* const LONG_GAME_CLOCK = "2026-01-01 00:00:29";

// One run of the game, its input written ahead and its output read as it comes.
class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& command) {
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toGame[1]);
        posix_spawn_file_actions_addclose(&actions, fromGame[0]);
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(toGame[0]);
        close(fromGame[1]);
        input = toGame[1];
        output = fromGame[0];
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    ~GameProcess() {
        closeInput();
        if (output >= 0) {
            close(output);
        }
        if (started) {
            waitpid(pid, nullptr, 0);
        }
    }

    bool isStarted() const { return started; }

    // The scripts are a few kilobytes, well within a pipe's buffer, so this never waits on the
    // game's output.
    void type(const std::string& text) const {
        if (write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::abort();
        }
    }

    void closeInput() {
        if (input >= 0) {
            close(input);
            input = -1;
        }
    }

    // Reads until the text has appeared or the game has ended; true when it appeared.
    bool readUntil(const std::string& text) {
        while (seen.find(text) == std::string::npos) {
            if (!readSome()) {
                return false;
            }
        }
        return true;
    }

    // Reads everything to the end and returns the exit status.
    int finish() {
        while (readSome()) {
        }
        int status = 0;
        waitpid(pid, &status, 0);
        started = false;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& shown() const { return seen; }

private:
    bool readSome() {
        char buffer[65536];
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid = 0;
    bool started = false;
    int input = -1;
    int output = -1;
    std::string seen;
};

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Launch to the first prompt: the banner, the instructions declined, the orders acknowledged,
// the galaxy generated and the first scan printed. Ending the game afterwards is not timed.
void BM_StartUpToFirstPrompt(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameProcess game({VOIDFARER_EXECUTABLE});
        game.type("n\n\n");
        if (!game.isStarted() || !game.readUntil(PROMPT)) {
            state.SkipWithError("the game did not reach its first prompt");
            break;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        game.closeInput();
        game.finish();
    }
}
BENCHMARK(BM_StartUpToFirstPrompt)->UseManualTime()->Unit(benchmark::kMillisecond);

// A long game, played to its end under a frozen clock so that every run meets the same galaxy.
void BM_LongScriptedGame(benchmark::State& state) {
    const std::string script = readFile(VOIDFARER_LONG_GAME);
    setenv("TZ", "UTC", 1);
    int prompts = 0;
    for (auto _ : state) {
        GameProcess game({VOIDFARER_FAKETIME, "-f", LONG_GAME_CLOCK, VOIDFARER_EXECUTABLE});
        game.type(script);
        game.closeInput();
        const int status = game.isStarted() ? game.finish() : -1;
        prompts = countOf(game.shown(), PROMPT);
        if (status != 0 || game.shown().find("It is stardate") == std::string::npos) {
            state.SkipWithError("the long game did not play through to its end report");
            break;
        }
    }
    state.counters["commands"] = prompts;
    state.counters["bytes_in"] = static_cast<double>(script.size());
}
BENCHMARK(BM_LongScriptedGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
