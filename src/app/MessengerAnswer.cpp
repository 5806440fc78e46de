#include "app/MessengerAnswer.h"

#include <algorithm>
#include <string>

namespace brakkon {

JsonValue parseMessengerAnswer(std::string_view answer) {
    constexpr std::string_view kKey = "\"user_id\":";
    std::string text(answer);
    for (std::size_t at = 0; (at = text.find(kKey, at)) != std::string::npos;) {
        at += kKey.size();
        const std::size_t digits = text[at] == '+' || text[at] == '-' ? at + 1 : at;
        const std::size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
        if (end > digits) text.insert(end, 1, '"').insert(at, 1, '"');
    }
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return JsonValue::parse(text);
}

}  // namespace brakkon
