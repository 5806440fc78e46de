// Looking a row up by one of its fields.
#pragma once

#include <algorithm>

namespace brakkon::sandbox {

// The first row whose field has the value, or null.
template <class Rows, class Field, class Value>
auto* findBy(Rows& rows, Field field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

}  // namespace brakkon::sandbox
