// A field of a record under its JSON key. A table of them lets reading and writing name each field once.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/JsonValue.h"

namespace brakkon {

template <class Record>
class JsonField {
public:
    using Text = std::optional<std::string>;
    using Member =
        std::variant<bool Record::*, int Record::*, double Record::*, std::string Record::*, Text Record::*>;

    constexpr JsonField(const char* key, Member member) : key_(key), member_(member) {}

    const char* key() const { return key_; }

    // Converts loosely, as JsonValue does: a missing value gives false, 0, NaN, "" or no text.
    void read(Record& record, const JsonValue& value) const {
        std::visit([&](auto member) { assign(record.*member, value); }, member_);
    }

    JsonValue write(const Record& record) const {
        return std::visit([&](auto member) { return toJson(record.*member); }, member_);
    }

private:
    static void assign(bool& field, const JsonValue& value) { field = value.toBool(); }
    static void assign(int& field, const JsonValue& value) { field = value.toInt(); }
    static void assign(double& field, const JsonValue& value) { field = value.toNumber(); }
    static void assign(std::string& field, const JsonValue& value) { field = value.toText(); }
    static void assign(Text& field, const JsonValue& value) {
        field = value.exists() ? Text(value.toText()) : std::nullopt;
    }

    static JsonValue toJson(const auto& field) { return field; }
    static JsonValue toJson(const Text& field) { return field ? JsonValue(*field) : JsonValue(); }

    const char* key_;
    Member member_;
};

}  // namespace brakkon
