// The functions that an expression may call; docs/art.md lists them.
#pragma once

#include <span>
#include <string_view>

#include "pack/Paint.h"
#include "pack/Value.h"

namespace brakkon::pack {

// Throws ValueError for an unknown name or unfit arguments.
Value callFunction(std::string_view name, std::span<const Value> arguments, const Palette& palette);

}  // namespace brakkon::pack
