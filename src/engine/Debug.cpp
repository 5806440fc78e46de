#include "engine/Debug.h"

namespace brakkon {

void Debug::info(std::string_view) {}
void Debug::print(std::string_view) {}
void Debug::error(std::string_view) {}

}  // namespace brakkon
