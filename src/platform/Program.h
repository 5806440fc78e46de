// From a command line to a running game: what main() hands over to.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "base/Object.h"
#include "platform/PlatformConfig.h"

namespace brakkon {

// The arguments are those after the program's name. Gives nothing when they ask for help. Throws
// std::runtime_error with one line for the player when an option or the settings file is bad.
std::optional<PlatformConfig> parseCommandLine(std::span<const std::string_view> arguments);

// Makes the platform and then the entry object, runs the loop, and answers the exit code. A failure on the
// way is one line on stderr.
int runProgram(int argc, const char* const* argv, const std::function<Ref<Object>()>& createEntry);

}  // namespace brakkon
