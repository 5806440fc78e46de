// Runs the small programs of programs/, for what can only be measured on a process of its own.
#pragma once

#include <string>
#include <vector>

namespace brakkon::bench {

// The first argument names a program in the build folder. It runs without a display or a sound card, and
// the answer is its peak memory in MiB. Throws std::runtime_error when it fails.
double runToEnd(std::vector<std::string> arguments);

}  // namespace brakkon::bench
