// brakkon-sandbox: the game's services on this machine, until it is told to end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Numbers.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace brakkon;
using namespace brakkon::sandbox;

constexpr int kDefaultPort = 8470;
constexpr int kHighestPort = 65535;

constexpr const char* kUsage = R"(Usage: brakkon-sandbox [options]

Plays the services that Brakkon talks to, on 127.0.0.1 only. Ends on Ctrl+C.

  --data FOLDER  where the accounts, the keys and the clients' settings files
                 (player1.json, player2.json) are kept
                 (default: sandbox-data beside this program)
  --port NUMBER  the web port; the two game channels take the next two
                 (default: 8470; 0 takes three free ports)
  --seed NUMBER  makes chance repeatable
  --notices      shows the game a notice and the event page at every start
  --help         shows this text
)";

// The calendar time, but never set back or forward while the sandbox runs.
ClockFunction steadyCalendar() {
    const auto millis = [](auto instant) -> Millis {
        return std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    };
    // The wall clock is read just this once. If it shows 1,000,000 ms while the steady clock shows
    // 4,000, the offset is 996,000, and half a second later the result is 996,000 + 4,500 =
    // 1,000,500.
    const Millis offset = millis(std::chrono::system_clock::now()) - millis(std::chrono::steady_clock::now());
    return [=] { return offset + millis(std::chrono::steady_clock::now()); };
}

std::int64_t readNumber(const std::string& text, std::int64_t highest) {
    const std::int64_t number = parseInt64(text);
    // The number must print back as the very text it came from, which turns away "007", "+5", an
    // empty text and anything with trailing characters.
    if (std::to_string(number) != text || number < 0 || number > highest) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to {}.", text, highest));
    }
    return number;
}

struct Command {
    Options options;
    bool servesNotices = false;
};

Command readCommand(const std::vector<std::string>& arguments) {
    // The link leads to the running program itself, so the default folder does not depend on the
    // directory it was started from.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Command command{Options::forBuild(build, build / "sandbox-data", steadyCalendar())};
    Options& options = command.options;
    options.seed = std::random_device()();
    options.webPort = kDefaultPort;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Serves both an unknown option and a missing value. The name stays bound to the option
        // even after the index has moved on to the value.
        const auto unknown = [&] {
            return std::runtime_error(fmt::format("\"{}\" is unknown or lacks its value. Try --help.", name));
        };
        if (name == "--notices") {
            command.servesNotices = true;
            continue;
        }
        if (i + 1 == arguments.size()) throw unknown();
        const std::string& value = arguments[++i];
        if (name == "--data") {
            options.data = std::filesystem::absolute(value);
        } else if (name == "--port") {
            // Leaves room above the web port for the channels: with two of them, 65533 is the
            // highest choice and they take 65534 and 65535.
            options.webPort = static_cast<int>(readNumber(value, kHighestPort - kChannels));
        } else if (name == "--seed") {
            options.seed = static_cast<std::uint32_t>(readNumber(value, UINT32_MAX));
        } else {
            throw unknown();
        }
    }
    // Must follow the loop, since --data may have moved the folder.
    options.keys = options.data / "keys";
    // Port 8470 puts the channels on 8471 and 8472. For 0 there is nothing to count from, so the
    // channel ports stay as forBuild() set them.
    if (options.webPort != 0) options.channelPorts = {options.webPort + 1, options.webPort + 2};
    return command;
}

}  // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    // Looked for before anything is parsed, so the help appears even beside options that
    // readCommand() would reject.
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", kUsage);
        return 0;
    }
    const Command command = readCommand(arguments);
    Sandbox services(command.options);
    services.web().hasMonthlyEvent = true;
    if (command.servesNotices) services.addStartupNotices();
    services.run([&] {
        fmt::print("The sandbox is ready at {}. Settings for the game: {}\n", services.address(),
                   services.settingsFile(1).string());
        // Output to a pipe or a file is buffered in full, so without this a program waiting for
        // the line might not see it while the sandbox runs.
        std::fflush(stdout);
    });
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brakkon-sandbox: {}\n", failure.what());
    return 1;
}
