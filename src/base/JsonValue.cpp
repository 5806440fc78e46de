#include "base/JsonValue.h"

#include <charconv>
#include <limits>
#include <optional>

// The reader's own sources, compiled here once: no other file of the game includes them.
#include <boost/json/src.hpp>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Text.h"

namespace brakkon {
namespace {

namespace json = boost::json;

// Copying and writing a value recurse, so a peer must not choose how deep.
constexpr std::size_t kDeepestNesting = 64;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kEscapedReplacement = "\\uFFFD";

// Builds the tree as the library's own parser does, but reads fractions and numbers too long for 64 bits
// from their text, so that they come out as the nearest double, as from any other reader.
class TreeBuilder {
public:
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    json::value_stack values;

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_object_end(std::size_t size, json::error_code&) {
        values.push_object(size);
        return true;
    }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_array_end(std::size_t size, json::error_code&) {
        values.push_array(size);
        return true;
    }
    bool on_key_part(json::string_view part, std::size_t, json::error_code&) {
        values.push_chars(part);
        return true;
    }
    bool on_key(json::string_view key, std::size_t, json::error_code&) {
        values.push_key(key);
        return true;
    }
    bool on_string_part(json::string_view part, std::size_t, json::error_code&) {
        values.push_chars(part);
        return true;
    }
    bool on_string(json::string_view text, std::size_t, json::error_code&) {
        values.push_string(text);
        return true;
    }
    bool on_number_part(json::string_view part, json::error_code&) {
        number_.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t number, json::string_view, json::error_code&) {
        number_.clear();
        values.push_int64(number);
        return true;
    }
    bool on_uint64(std::uint64_t number, json::string_view, json::error_code&) {
        number_.clear();
        values.push_uint64(number);
        return true;
    }
    bool on_double(double number, json::string_view last, json::error_code&) {
        number_.append(last.data(), last.size());
        // Out of range, the text leaves the library's infinity or zero as it is.
        std::from_chars(number_.data(), number_.data() + number_.size(), number);
        number_.clear();
        values.push_double(number);
        return true;
    }
    bool on_bool(bool flag, json::error_code&) {
        values.push_bool(flag);
        return true;
    }
    bool on_null(json::error_code&) {
        values.push_null();
        return true;
    }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

private:
    std::string number_;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a "\u" escape at the start of the text, if it is one.
std::optional<unsigned> escapedUnit(std::string_view text) {
    if (text.size() < 6 || text[0] != '\\' || text[1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (const char c : text.substr(2, 4)) {
        const int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        unit = unit << 4 | static_cast<unsigned>(digit);
    }
    return unit;
}

bool isHighSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit < 0xDC00;
}

bool isLowSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit < 0xE000;
}

// A text that a peer cut in the middle of a character is still worth reading: each broken UTF-8 sequence,
// and each half of a surrogate pair written as an escape, becomes U+FFFD. The bytes are the same outside
// texts, where the parser refuses them either way. Nothing is copied when nothing is broken.
std::optional<std::string> mended(std::string_view text) {
    std::optional<std::string> result;
    std::size_t kept = 0;
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        if (!result) result.emplace().reserve(text.size() + 16);
        result->append(text.substr(kept, at - kept)).append(by);
        kept = at + length;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest[0] == '\\') {
            const std::optional<unsigned> unit = escapedUnit(rest);
            if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(rest.substr(6)))) {
                at += 12;
            } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
                replace(at, 6, kEscapedReplacement);
                at += 6;
            } else {
                at += 2;
            }
        } else if (static_cast<unsigned char>(rest[0]) < 0x80) {
            ++at;
        } else if (const int length = wellFormedLength(rest); length > 0) {
            at += static_cast<std::size_t>(length);
        } else {
            replace(at, static_cast<std::size_t>(-length), kReplacement);
            at += static_cast<std::size_t>(-length);
        }
    }
    if (result) result->append(text.substr(kept));
    return result;
}

std::optional<json::value> read(std::string_view text) {
    json::parse_options options;
    options.max_depth = kDeepestNesting;
    json::basic_parser<TreeBuilder> parser(options);
    // One block of memory that grows for the whole tree, and is given back at once with it.
    parser.handler().values.reset(json::make_shared_resource<json::monotonic_resource>());
    json::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error || !parser.done() || used != text.size()) return std::nullopt;
    return parser.handler().values.release();
}

// The text is written by the other library, as it has always been, so that what the game sends and
// stores does not change its form.
using Written = nlohmann::ordered_json;

Written written(const json::value& value) {
    switch (value.kind()) {
        case json::kind::null:
            return nullptr;
        case json::kind::bool_:
            return value.get_bool();
        case json::kind::int64:
            return value.get_int64();
        case json::kind::uint64:
            return value.get_uint64();
        case json::kind::double_:
            return value.get_double();
        case json::kind::string:
            return std::string(value.get_string());
        case json::kind::array: {
            Written result = Written::array();
            for (const json::value& item : value.get_array()) result.push_back(written(item));
            return result;
        }
        case json::kind::object: {
            // The keys are distinct already, and an ordered object would look each one up among the others.
            Written::object_t members;
            for (const auto& [key, member] : value.get_object())
                members.Written::object_t::Container::emplace_back(std::string(key), written(member));
            return Written(std::move(members));
        }
    }
    return nullptr;
}

}  // namespace

JsonValue::JsonValue(bool flag) : JsonValue(holding(Json(flag))) {}
JsonValue::JsonValue(std::int64_t number) : JsonValue(holding(Json(number))) {}
JsonValue::JsonValue(double number) : JsonValue(holding(Json(number))) {}
JsonValue::JsonValue(const std::string& text) : JsonValue(holding(Json(text))) {}

JsonValue JsonValue::holding(Json&& value) {
    return JsonValue(std::make_shared<const Json>(std::move(value)));
}

JsonValue JsonValue::part(const Json& value) const {
    return JsonValue(std::shared_ptr<const Json>(value_, &value));
}

const JsonValue::Json& JsonValue::json() const {
    static const Json kNull;
    return value_ ? *value_ : kNull;
}

JsonValue JsonValue::object(const Members& members) {
    json::object result;
    result.reserve(members.size());
    for (const auto& [key, value] : members) result[key] = value.json();
    return holding(std::move(result));
}

JsonValue JsonValue::array(const std::vector<JsonValue>& items) {
    json::array result;
    result.reserve(items.size());
    for (const JsonValue& item : items) result.push_back(item.json());
    return holding(std::move(result));
}

JsonValue JsonValue::parse(std::string_view text) {
    // Some services open their answers with the mark of UTF-8, which says nothing here.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::optional<std::string> whole = mended(text);
    std::optional<Json> value = read(whole ? *whole : text);
    return value ? holding(std::move(*value)) : JsonValue();
}

std::string JsonValue::dump(int indent) const {
    return written(json()).dump(indent, ' ', false, Written::error_handler_t::replace);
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
    return json().is_bool();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const json::object* members = json().if_object();
    if (!members) return {};
    const auto found = members->find(key);
    return found == members->end() ? JsonValue() : part(found->value());
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> result;
    const json::array* items = json().if_array();
    if (!items) return result;
    result.reserve(items->size());
    for (const Json& item : *items) result.push_back(part(item));
    return result;
}

JsonValue::Members JsonValue::members() const {
    Members result;
    const json::object* members = json().if_object();
    if (!members) return result;
    result.reserve(members->size());
    for (const auto& [key, value] : *members) result.emplace_back(std::string(key), part(value));
    return result;
}

double JsonValue::toNumber() const {
    if (isNumber()) return json().to_number<double>();
    if (isText()) return parseNumber(toText());
    if (isFlag()) return json().get_bool() ? 1 : 0;
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t JsonValue::toInt() const {
    return toInt32(toNumber());
}

std::int64_t JsonValue::toInt64() const {
    return isFlag() ? toInt() : parseInt64(toText());
}

std::string JsonValue::toText() const {
    switch (json().kind()) {
        case json::kind::string:
            return std::string(json().get_string());
        case json::kind::int64:
            return std::to_string(json().get_int64());
        case json::kind::uint64:
            return std::to_string(json().get_uint64());
        case json::kind::double_:
            return numberText(json().get_double());
        case json::kind::bool_:
            return json().get_bool() ? "true" : "false";
        default:
            return {};
    }
}

bool JsonValue::toBool() const {
    if (isText()) return !json().get_string().empty();
    return isNumber() || isFlag() ? toNumber() != 0 : exists();
}

bool JsonValue::isCode(int code) const {
    return isNumber() ? toNumber() == code : isText() && json().get_string() == std::to_string(code);
}

}  // namespace brakkon
