// The rows of one answer. A copy is the same list: it sees changes in place, but not the list that a later
// answer brings. Until the first answer there is no list, and that reads as an empty one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace brakkon {

template <class T>
class RecordList {
public:
    using Row = std::shared_ptr<T>;
    using Rows = std::vector<Row>;

    RecordList() = default;
    explicit RecordList(Rows rows) : rows_(std::make_shared<Rows>(std::move(rows))) {}

    bool exists() const { return rows_ != nullptr; }

    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    std::size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    // Null past the end.
    Row operator[](std::size_t index) const { return index < size() ? rows()[index] : nullptr; }

    // The first row that matches, or null. A predicate takes a const T&.
    template <class Predicate>
    Row find(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), [&](const Row& row) { return matches(*row); });
        return found == end() ? nullptr : *found;
    }

    template <class Field, class Value>
    Row find(Field field, const Value& value) const {
        return find([&](const T& row) { return row.*field == value; });
    }

    // A new list of the same rows.
    template <class Predicate>
    RecordList filter(Predicate matches) const {
        Rows kept = rows();
        std::erase_if(kept, [&](const Row& row) { return !matches(*row); });
        return RecordList(std::move(kept));
    }

    void append(Row row) {
        if (!rows_) rows_ = std::make_shared<Rows>();
        rows_->push_back(std::move(row));
    }

    void remove(Row row) {
        if (rows_) std::erase(*rows_, row);
    }

    // Highest first; rows of equal rank keep their order.
    template <class Rank>
    void sortBy(Rank rank) {
        if (!rows_) return;
        std::stable_sort(rows_->begin(), rows_->end(),
                         [&](const Row& a, const Row& b) { return rank(*a) > rank(*b); });
    }

private:
    const Rows& rows() const {
        static const Rows none;
        return rows_ ? *rows_ : none;
    }

    std::shared_ptr<Rows> rows_;
};

}  // namespace brakkon
