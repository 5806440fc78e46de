// A JSON value that is read loosely: asking for what is not there gives a missing value, and a missing
// value reads as 0, "" or false. Copies are cheap and keep the parsed document alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boost::json {
class value;
}

namespace brakkon {

class JsonValue {
public:
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    // The missing value.
    JsonValue() = default;
    JsonValue(bool flag);
    JsonValue(int number) : JsonValue(std::int64_t{number}) {}
    JsonValue(std::int64_t number);
    JsonValue(double number);
    JsonValue(const std::string& text);
    JsonValue(const char* text) : JsonValue(std::string(text)) {}

    // Members keep their order; a key given twice keeps its first place and its last value. A missing
    // value is written as null.
    static JsonValue object(const Members& members);
    static JsonValue array(const std::vector<JsonValue>& items);

    // Text that is not JSON, that has anything but white space after the document, or is nested absurdly
    // deep, gives the missing value. Broken UTF-8 inside a text, and a half of a surrogate pair written as
    // an escape, read as U+FFFD. Time and memory grow in proportion to the text, whatever its shape.
    static JsonValue parse(std::string_view text);
    std::string dump(int indent = -1) const;

    // Neither missing nor null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isText() const;
    bool isFlag() const;

    // The member of an object, found without walking the others; of a key given twice, the last value.
    JsonValue operator[](std::string_view key) const;
    // Empty unless this is an array or an object, respectively. Members come in the order of the text.
    std::vector<JsonValue> items() const;
    Members members() const;

    // Numbers, numeric texts and flags convert; anything else is NaN, and so 0 as an integer.
    double toNumber() const;
    std::int32_t toInt() const;
    // Never passes a whole number through a double.
    std::int64_t toInt64() const;
    // A text as it stands, a number with all its digits, "true" or "false"; anything else is "".
    std::string toText() const;
    // False for what does not exist, false, 0 and "".
    bool toBool() const;

    // Whether this is the code as a text or as a number. A missing value is no code, least of all 0.
    bool isCode(int code) const;

private:
    using Json = boost::json::value;

    explicit JsonValue(std::shared_ptr<const Json> value) : value_(std::move(value)) {}
    static JsonValue holding(Json&& value);
    JsonValue part(const Json& value) const;
    const Json& json() const;

    std::shared_ptr<const Json> value_;
};

}  // namespace brakkon
