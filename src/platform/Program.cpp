/*
 * Turns the command line into a configuration and runs the game with it. runProgram() parses
 * first, so that a bad option or a request for help ends the program before any folder or window
 * is made. play() then builds the platform and the entry object and stays in the loop until it
 * ends. Errors travel up to runProgram(), which turns exceptions derived from std::exception into
 * one line on stderr and a failing exit code.
 */
#include "platform/Program.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace brakkon {
namespace {

constexpr std::string_view kUsage = R"(Usage: brakkon [--settings FILE] [--documents DIR] [--size WxH]

  --settings FILE  a JSON file with the services' addresses and keys (see docs/settings.md)
  --documents DIR  where the options and the downloaded resources are kept
                   (default: $XDG_DATA_HOME/brakkon, or ~/.local/share/brakkon)
  --size WxH       the screen's size in pixels (default: 800x480)
  --help           show this text

The mouse is the finger, and Escape is the BACK key.
)";

constexpr int kMinSide = 240;
constexpr int kMaxSide = 4096;

std::optional<int> parseSide(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // A number too large for int and an empty text both leave side at 0, which is below the least
    // side, so error needs no check of its own. In "800px" the parse stops at the p, short of the
    // end, and that is refused too.
    if (end != digits.data() + digits.size() || side < kMinSide || side > kMaxSide) return std::nullopt;
    return side;
}

Size parseSize(std::string_view text) {
    const auto cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw std::runtime_error(
        fmt::format("--size takes WxH with sides of {} to {} pixels, not \"{}\"", kMinSide, kMaxSide, text));
}

files::Path defaultDocumentsFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && files::Path(data).is_absolute()) return files::Path(data) / "brakkon";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder; name a folder with --documents");
    return files::Path(home) / ".local/share/brakkon";
}

int play(const PlatformConfig& config, const std::function<Ref<Object>()>& createEntry) {
    if (!files::createFolders(config.documentsFolder)) {
        throw std::runtime_error("cannot make the documents folder " + config.documentsFolder);
    }
    // A peer that hangs up is an error of that one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    // Locals end in reverse order: the entry object is released while the platform still stands,
    // and the clock, which the platform was given by reference, outlives both.
    const SystemClock clock;
    Platform machine(config, clock);
    const Ref<Object> entry = createEntry();
    return machine.loop().run();
}

}  // namespace

std::optional<PlatformConfig> parseCommandLine(std::span<const std::string_view> arguments) {
    PlatformConfig config{.seed = Random::freshSeed()};
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the next argument whatever it looks like, and moves past it: in "--size --help"
        // the size is "--help", which parseSize() refuses.
        const auto value = [&] {
            if (next != arguments.end() && !next->empty()) return *next++;
            throw std::runtime_error(fmt::format("{} needs a value (try --help)", option));
        };
        if (option == "--help") return std::nullopt;
        if (option == "--settings") {
            config.settings = Settings::load(value());
        } else if (option == "--documents") {
            config.documentsFolder = std::filesystem::absolute(value());
        } else if (option == "--size") {
            config.stageSize = parseSize(value());
        } else {
            throw std::runtime_error(fmt::format("unknown option \"{}\" (try --help)", option));
        }
    }
    // Looked up only now, so that a missing HOME does no harm when --documents was given.
    if (config.documentsFolder.empty()) config.documentsFolder = defaultDocumentsFolder();
    // The link leads to the running executable, so the package is found from any working
    // directory.
    config.packageFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return config;
}

int runProgram(int argc, const char* const* argv, const std::function<Ref<Object>()>& createEntry) {
    try {
        // With argc at 0 there is no program name to skip, and min() keeps the start from passing
        // the end.
        const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
        if (const auto config = parseCommandLine(arguments)) return play(*config, createEntry);
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        reportFailure(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace brakkon
