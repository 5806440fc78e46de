#include "base/JsonValue.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/Numbers.h"

namespace brakkon {
namespace {

using Json = nlohmann::ordered_json;

// Copying and writing a value recurse, so a peer must not choose how deep.
constexpr int kDeepestNesting = 64;

}  // namespace

JsonValue::JsonValue(bool flag) : JsonValue(holding(flag)) {}
JsonValue::JsonValue(std::int64_t number) : JsonValue(holding(number)) {}
JsonValue::JsonValue(double number) : JsonValue(holding(number)) {}
JsonValue::JsonValue(const std::string& text) : JsonValue(holding(text)) {}

JsonValue JsonValue::holding(Json&& value) {
    return JsonValue(std::make_shared<const Json>(std::move(value)));
}

JsonValue JsonValue::part(const Json& value) const {
    return JsonValue(std::shared_ptr<const Json>(value_, &value));
}

const Json& JsonValue::json() const {
    static const Json kNull;
    return value_ ? *value_ : kNull;
}

JsonValue JsonValue::object(const Members& members) {
    Json result = Json::object();
    for (const auto& [key, value] : members) result[key] = value.json();
    return holding(std::move(result));
}

JsonValue JsonValue::array(const std::vector<JsonValue>& items) {
    Json result = Json::array();
    for (const JsonValue& item : items) result.push_back(item.json());
    return holding(std::move(result));
}

JsonValue JsonValue::parse(std::string_view text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > kDeepestNesting;
        return !isTooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    return isTooDeep || value.is_discarded() ? JsonValue() : holding(std::move(value));
}

std::string JsonValue::dump(int indent) const {
    return json().dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonValue::exists() const {
    return !json().is_null();
}

bool JsonValue::isObject() const {
    return json().is_object();
}

bool JsonValue::isArray() const {
    return json().is_array();
}

bool JsonValue::isNumber() const {
    return json().is_number();
}

bool JsonValue::isText() const {
    return json().is_string();
}

bool JsonValue::isFlag() const {
    return json().is_boolean();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const auto found = json().find(std::string(key));
    return found == json().end() ? JsonValue() : part(*found);
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> result;
    if (!isArray()) return result;
    for (const Json& item : json()) result.push_back(part(item));
    return result;
}

JsonValue::Members JsonValue::members() const {
    Members result;
    if (!isObject()) return result;
    for (const auto& member : json().items()) result.emplace_back(member.key(), part(member.value()));
    return result;
}

double JsonValue::toNumber() const {
    if (isNumber()) return json().get<double>();
    if (isText()) return parseNumber(toText());
    if (isFlag()) return json().get<bool>() ? 1 : 0;
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t JsonValue::toInt() const {
    return toInt32(toNumber());
}

std::int64_t JsonValue::toInt64() const {
    return isFlag() ? toInt() : parseInt64(toText());
}

std::string JsonValue::toText() const {
    if (isText()) return json().get<std::string>();
    if (json().is_number_float()) return numberText(toNumber());
    return isNumber() || isFlag() ? dump() : std::string();
}

bool JsonValue::toBool() const {
    if (isText()) return !toText().empty();
    return isNumber() || isFlag() ? toNumber() != 0 : exists();
}

bool JsonValue::isCode(int code) const {
    return isNumber() ? toNumber() == code : isText() && toText() == std::to_string(code);
}

}  // namespace brakkon
