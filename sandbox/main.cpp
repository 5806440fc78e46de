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
  --help         shows this text
)";

// The calendar time, but never set back or forward while the sandbox runs.
ClockFunction steadyCalendar() {
    const auto millis = [](auto instant) -> Millis {
        return std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    };
    const Millis offset = millis(std::chrono::system_clock::now()) - millis(std::chrono::steady_clock::now());
    return [=] { return offset + millis(std::chrono::steady_clock::now()); };
}

std::int64_t readNumber(const std::string& text, std::int64_t highest) {
    const std::int64_t number = parseInt64(text);
    if (std::to_string(number) != text || number < 0 || number > highest) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to {}.", text, highest));
    }
    return number;
}

Options readOptions(const std::vector<std::string>& arguments) {
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Options options = Options::forBuild(build, build / "sandbox-data", steadyCalendar());
    options.seed = std::random_device()();
    options.webPort = kDefaultPort;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (hasValue && name == "--data") {
            options.data = std::filesystem::absolute(arguments[i + 1]);
        } else if (hasValue && name == "--port") {
            options.webPort = static_cast<int>(readNumber(arguments[i + 1], kHighestPort - kChannels));
        } else if (hasValue && name == "--seed") {
            options.seed = static_cast<std::uint32_t>(readNumber(arguments[i + 1], UINT32_MAX));
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is unknown or lacks its value. Try --help.", name));
        }
    }
    options.keys = options.data / "keys";
    if (options.webPort != 0) options.channelPorts = {options.webPort + 1, options.webPort + 2};
    return options;
}

}  // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", kUsage);
        return 0;
    }
    Sandbox services(readOptions(arguments));
    services.web().hasMonthlyEvent = true;
    services.run([&] {
        fmt::print("The sandbox is ready at {}. Settings for the game: {}\n", services.address(),
                   services.settingsFile(1).string());
        std::fflush(stdout);
    });
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brakkon-sandbox: {}\n", failure.what());
    return 1;
}
