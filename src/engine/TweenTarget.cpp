/*
 * Reads a property value as a number, parsing it when it is a text.
 */
#include "engine/TweenTarget.h"

#include "base/Numbers.h"

namespace brakkon {

double toNumber(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? parseNumber(*text) : std::get<double>(value);
}

}  // namespace brakkon
