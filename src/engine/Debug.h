// The log. Where its lines go is chosen when the game is built (the CMake option BRAKKON_LOG); as shipped,
// they go nowhere.
#pragma once

#include <string_view>

namespace brakkon {

class Stage;

class Debug {
public:
    // "SCREEN", "CONSOLE", "FILE" or "NONE".
    static std::string_view builtSink();
    // Sets up the sink; any other name means "NONE". Until then, nothing is written.
    static void start(Stage& stage, std::string_view sink = builtSink());

    static void info(std::string_view text = {});
    static void print(std::string_view text = {});
    // Red on the screen.
    static void error(std::string_view text = {});

    static void traceDriverInfo(const Stage& stage);
};

}  // namespace brakkon
