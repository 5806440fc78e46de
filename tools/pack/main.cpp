/*
 * Reads the command line and then either draws a contact sheet or packs the assets. Errors travel
 * as exceptions up to main, which prints the message to stderr and returns a failing exit status.
 */
#include <cstdlib>
#include <map>
#include <span>

#include <fmt/core.h>

#include "pack/ContactSheet.h"
#include "pack/Files.h"
#include "pack/Packer.h"
#include "pack/Words.h"

namespace brakkon::pack {
namespace {

constexpr const char* kUsage = R"(usage: brakkon-pack [--assets DIR] [--out DIR]
       brakkon-pack [--assets DIR] --sheet OUT.png [--only PREFIX,...] [--labels NAME,...] [--zoom FACTOR])";

void run(std::span<char*> arguments) {
    // Resolves the link to the running program, whose directory is the default for --out and whose
    // content is digested for packAssets.
    const auto executable = std::filesystem::canonical("/proc/self/exe");
    // Doubles as the list of accepted names: an argument without an entry here, or without a value
    // after it, ends in the usage text. The last of repeated options wins.
    std::map<std::string, std::string> options{{"--assets", "assets"}, {"--out", executable.parent_path()},
                                               {"--sheet", ""},        {"--only", ""},
                                               {"--labels", ""},       {"--zoom", "1"}};
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        if (arguments.size() < 2 || !options.contains(arguments[0])) throw std::runtime_error(kUsage);
        options[arguments[0]] = arguments[1];
    }

    const Sources sources(options["--assets"]);
    // A sheet replaces packing, so --out plays no part in this branch.
    if (!options["--sheet"].empty()) {
        const SheetOptions sheet{split(options["--only"], ","), split(options["--labels"], ","),
                                 toNumber(options["--zoom"])};
        writeFile(options["--sheet"], drawContactSheet(sources.assets(), sheet));
        return;
    }
    const auto made = packAssets(sources, options["--out"], digest(readFile(executable)));
    if (!made.empty()) fmt::print("brakkon-pack: made {} file(s)\n", made.size());
}

}  // namespace
}  // namespace brakkon::pack

int main(int argc, char** argv) {
    try {
        brakkon::pack::run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
