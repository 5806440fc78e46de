// The small language between braces in a manifest: arithmetic, comparisons, choices and function calls.
#pragma once

#include <string>
#include <string_view>

#include "pack/Scope.h"

namespace brakkon::pack {

// `text` with every "{expression}" replaced by its value. Throws ValueError.
std::string substitute(std::string_view text, const Scope& scope);

}  // namespace brakkon::pack
