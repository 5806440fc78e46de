/*
 * Puts quotes round the numeric ids in the messenger's answer and strips the angle brackets before
 * the JSON parser sees the text, so that no id passes through a number type.
 */
#include "app/MessengerAnswer.h"

#include <algorithm>
#include <string>

namespace brakkon {

JsonValue parseMessengerAnswer(std::string_view answer) {
    constexpr std::string_view kKey = "\"user_id\":";
    // Built in one pass: a friend list can hold many thousands of ids.
    std::string text;
    text.reserve(answer.size() + 64);
    std::size_t copied = 0;
    for (std::size_t at = 0; (at = answer.find(kKey, at)) != std::string_view::npos;) {
        at += kKey.size();
        const std::size_t digits =
            at < answer.size() && (answer[at] == '+' || answer[at] == '-') ? at + 1 : at;
        const std::size_t end = std::min(answer.find_first_not_of("0123456789", digits), answer.size());
        // No digits follow, as when the id is already quoted; the text stays as it is and the
        // search goes on behind the key.
        if (end <= digits) continue;
        // "user_id":-88 becomes "user_id":"-88".
        text.append(answer.substr(copied, at - copied)).append(1, '"').append(answer.substr(at, end - at));
        text.append(1, '"');
        copied = at = end;
    }
    text.append(answer.substr(copied));
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return JsonValue::parse(text);
}

}  // namespace brakkon
