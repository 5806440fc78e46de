// The ways in which the catalogues search their records. Each gives null when there is nothing to give.
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Random.h"

namespace brakkon::lookup {

template <class Table, class Key>
auto* byKey(Table& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

// The first record whose field has the value.
template <class Records, class Field, class Value>
auto* first(Records&& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == std::ranges::end(records) ? nullptr : &*found;
}

// The last one: of two rows with the same key, the later stands.
template <class Records, class Field, class Value>
auto* last(Records& records, Field field, const Value& value) {
    return first(std::views::reverse(records), field, value);
}

template <class Records, class Predicate>
auto all(Records&& records, Predicate matches) {
    std::vector<decltype(&*std::ranges::begin(records))> found;
    for (auto& record : records) {
        if (matches(record)) found.push_back(&record);
    }
    return found;
}

template <class Records>
auto* random(Records&& records) {
    const std::size_t count = std::ranges::size(records);
    if (count == 0) return decltype(&*std::ranges::begin(records)){};
    const auto position = static_cast<std::ptrdiff_t>(platform().random().index(count));
    return &*std::ranges::next(std::ranges::begin(records), position);
}

// For a list of texts, where "" stands for nothing.
inline std::string randomText(const std::vector<std::string>& texts) {
    const std::string* text = random(texts);
    return text ? *text : std::string();
}

}  // namespace brakkon::lookup
