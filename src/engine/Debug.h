// The log. Where its lines go is chosen when the game is built; as shipped, they go nowhere.
#pragma once

#include <string_view>

namespace brakkon {

class Debug {
public:
    static void info(std::string_view text);
    static void print(std::string_view text);
    static void error(std::string_view text);
};

}  // namespace brakkon
