/*
 * Starts a program through the shell and takes its peak memory from what it prints; a missing
 * figure counts as failure, just as a bad exit does.
 */
#include "Process.h"

#include <cstdio>
#include <stdexcept>

#include "base/Text.h"
#include "support/TempFolder.h"

namespace brakkon::bench {

double runToEnd(std::vector<std::string> arguments) {
    arguments.front() = test::buildFolder() / arguments.front();
    // With exec the program replaces the shell, so pclose gets the program's own exit status.
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec";
    for (const std::string& argument : arguments)
        command += " '" + replaceAll(argument, "'", R"('\'')") + "'";

    double peakKiB = 0;
    std::FILE* output = popen(command.c_str(), "r");
    for (char line[256]; output && std::fgets(line, sizeof line, output);)
        std::sscanf(line, "VmHWM: %lf", &peakKiB);
    if (!output || pclose(output) != 0 || peakKiB == 0)
        throw std::runtime_error(arguments.front() + " failed");
    return peakKiB / 1024;
}

}  // namespace brakkon::bench
