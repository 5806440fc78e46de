// Reads the messenger's login and friend answers.
#pragma once

#include <string_view>

#include "base/JsonValue.h"

namespace brakkon {

// Every "user_id" becomes a text, which keeps its sign and all its digits, and no "<" or ">" survives to
// reach a label as markup.
JsonValue parseMessengerAnswer(std::string_view answer);

}  // namespace brakkon
