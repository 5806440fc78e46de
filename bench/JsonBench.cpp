#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Comparison.h"
#include "base/JsonValue.h"
#include "support/TempFolder.h"

extern char** environ;

namespace brakkon::bench {
namespace {

// The largest answer that the transport takes.
constexpr std::size_t kLargestAnswer = 16 << 20;
constexpr int kMembers = 160'000;

// Python's own reader, in a process of its own that times each reading itself, so that starting it and
// talking to it count for nothing. The text is decoded before the clock starts, so that only the reader
// is timed, and the reader must be the one written in C.
constexpr const char* kReader = R"(
import json, json.scanner, sys, time
if json.scanner.c_make_scanner is None:
    sys.exit("the json module has no C reader")
text = open(sys.argv[1], "rb").read().decode("utf-8")
print("ready", flush=True)
for line in sys.stdin:
    start = time.perf_counter()
    json.loads(text)
    print(time.perf_counter() - start, flush=True)
)";

class PythonReader {
public:
    explicit PythonReader(const std::string& text) {
        const std::filesystem::path file = folder_.path() / "answer.json";
        std::ofstream(file, std::ios::binary) << text;
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        const std::string path = file.string();
        char* arguments[] = {const_cast<char*>("python3"), const_cast<char*>("-c"),
                             const_cast<char*>(kReader), const_cast<char*>(path.c_str()), nullptr};
        const int failed = posix_spawnp(&child_, "python3", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        ask_ = fdopen(toChild[1], "w");
        answers_ = fdopen(fromChild[0], "r");
        if (failed != 0) {
            stop();
            throw std::runtime_error("python3 cannot be started");
        }
        // Until it has said so, it may have stopped, and writing to it would end this program.
        char ready[8] = {};
        if (std::fscanf(answers_, "%7s", ready) != 1 || std::string_view(ready) != "ready") {
            stop();
            throw std::runtime_error("python3 cannot read the text with its C reader");
        }
    }

    PythonReader(const PythonReader&) = delete;
    PythonReader& operator=(const PythonReader&) = delete;

    ~PythonReader() { stop(); }

    // The seconds of one reading.
    double read() {
        double seconds = 0;
        if (std::fputs("go\n", ask_) < 0 || std::fflush(ask_) != 0 ||
            std::fscanf(answers_, "%lf", &seconds) != 1)
            throw std::runtime_error("python3 did not read the text");
        return seconds;
    }

private:
    void stop() {
        std::fclose(ask_);
        std::fclose(answers_);
        if (child_ != 0) waitpid(child_, nullptr, 0);
    }

    test::TempFolder folder_;
    pid_t child_ = 0;
    std::FILE* ask_ = nullptr;
    std::FILE* answers_ = nullptr;
};

// Rows of the kind that the rankings and the friend list bring, as many as the transport takes.
std::string listOfRecords() {
    std::string text = R"({"ErrorCode":"0","List":[)";
    for (int row = 0;; ++row) {
        const std::string record = fmt::format(
            R"({{"Wid":{},"UserNick":"포병{}호","KakaoId":"{}","GameMoney":"{}","Avatar":{},"LeagueType":{},)"
            R"("LeaguePoint":{},"Rate":{},"ProfileImg":"http:\/\/127.0.0.1\/site\/p{}.png","IsDeny":{},"Tanks":[{},{}]}},)",
            100'000 + row, row, -88'123'456'789'012'345 - row, row * 37 % 1'000'003, row % 6 + 1, row % 5,
            row * 13 % 5'000, row % 1000 / 7.0, row % 10, row % 2 ? "true" : "false", row % 90,
            row % 7 + 100);
        if (text.size() + record.size() + 2 > kLargestAnswer) break;
        text += record;
    }
    text.back() = ']';
    return text + "}";
}

std::string oneHugeObject() {
    std::string text = "{";
    for (int member = 0; member < kMembers; ++member) text += fmt::format(R"("m{}":{},)", member, member);
    text.back() = '}';
    return text;
}

// Without the reference there is nothing to compare with: that is reported as an error, never as met.
void readAgainstPython(benchmark::State& state, const std::string& text) {
    try {
        PythonReader python(text);
        bool isRead = true;
        compareBothTimed(
            state, 1.0,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                isRead &= JsonValue::parse(text).exists();
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            },
            [&] { return python.read(); });
        state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
        if (!isRead) state.SkipWithError("the text was not read");
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
    }
}

// The reader of web answers against Python's json module, which reads in time that grows with the text.
void ListOfRecords(benchmark::State& state) {
    readAgainstPython(state, listOfRecords());
}
BENCHMARK(ListOfRecords)->Apply(asComparison);

void HugeObject(benchmark::State& state) {
    readAgainstPython(state, oneHugeObject());
}
BENCHMARK(HugeObject)->Apply(asComparison);

}  // namespace
}  // namespace brakkon::bench
