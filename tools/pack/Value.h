// What an expression works on. Manifests are untyped: a text that reads as a number is one.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "pack/Words.h"

namespace brakkon::pack {

// Holds a number or a text and converts between them on demand; number() throws a ValueError for a
// text that does not read as one.
class Value {
public:
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}

    double number() const {
        return isText() ? toNumber(std::get<std::string>(value_)) : std::get<double>(value_);
    }
    std::string text() const { return isText() ? std::get<std::string>(value_) : formatNumber(number()); }
    // False for 0, "0", "0.0" and the empty text, which needs its own test because it does not
    // equal 0.
    bool isTrue() const { return !(*this == Value(0)) && !text().empty(); }

    bool operator==(const Value& other) const {
        const auto left = asNumber();
        const auto right = other.asNumber();
        // "1.0" equals 1, and two numbers compare unrounded, although text() rounds them.
        return left && right ? *left == *right : text() == other.text();
    }

private:
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    std::optional<double> asNumber() const { return isText() ? parseNumber(text()) : number(); }

    std::variant<double, std::string> value_;
};

}  // namespace brakkon::pack
