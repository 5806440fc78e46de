// Something whose properties a Tween can reach by name.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace brakkon {

using PropertyValue = std::variant<double, std::string>;

// NaN for a text that is no number.
double toNumber(const PropertyValue& value);

class TweenTarget {
public:
    // An unknown name reads as NaN, and writing it does nothing.
    virtual double property(std::string_view name) const = 0;
    virtual void setProperty(std::string_view name, const PropertyValue& value) = 0;

protected:
    ~TweenTarget() = default;
};

}  // namespace brakkon
