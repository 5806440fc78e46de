// An ordered list that may be changed while it is walked, without copying it. A walk never skips or
// repeats an item, and never sees one that was removed before its turn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace brakkon {

template <class T>
class StableList {
    enum class Walk { Forward, Existing, Backward };

public:
    struct End {};

    // A walk in progress: the items from `first_` up to `last_` are still to come. It hands out copies, so
    // an item that is a smart pointer stays alive for its turn whatever happens to the list.
    class Cursor {
    public:
        Cursor(const StableList& list, Walk walk)
            : list_(list), walk_(walk), last_(list.size()), outer_(std::exchange(list.cursors_, this)) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { list_.cursors_ = outer_; }

        T operator*() { return list_.items_[walk_ == Walk::Backward ? --last_ : first_++]; }
        void operator++() {}
        bool operator!=(End) const { return first_ < last_; }

    private:
        friend class StableList;

        void inserted(std::size_t index) {
            if (index < first_) ++first_;
            if (index < last_ || walk_ == Walk::Forward) ++last_;
        }

        void erased(std::size_t index) {
            if (index < first_) --first_;
            if (index < last_) --last_;
        }

        const StableList& list_;
        Walk walk_;
        std::size_t first_ = 0;
        std::size_t last_;
        Cursor* outer_;
    };

    struct Range {
        const StableList& list;
        Walk walk;

        Cursor begin() const { return Cursor(list, walk); }
        End end() const { return {}; }
    };

    StableList() = default;
    StableList(const StableList&) = delete;
    StableList& operator=(const StableList&) = delete;

    // First to last, including what is appended on the way.
    Cursor begin() const { return Cursor(*this, Walk::Forward); }
    End end() const { return {}; }
    // First to last, without what is appended on the way.
    Range existing() const { return {*this, Walk::Existing}; }
    Range reversed() const { return {*this, Walk::Backward}; }

    // For standard algorithms that leave the list alone.
    const std::vector<T>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }

    template <class U>
    bool contains(const U& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    void append(T item) { insert(size(), std::move(item)); }

    void insert(std::size_t index, T item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        for (Cursor* cursor = cursors_; cursor; cursor = cursor->outer_) cursor->inserted(index);
    }

    // Answers the item, so that its destructor finds the list in order.
    T removeAt(std::size_t index) {
        T item = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        for (Cursor* cursor = cursors_; cursor; cursor = cursor->outer_) cursor->erased(index);
        return item;
    }

    // Removes the first item that matches, and says whether there was one.
    template <class Predicate>
    bool removeFirst(Predicate matches) {
        const auto found = std::find_if(items_.begin(), items_.end(), matches);
        if (found == items_.end()) return false;
        removeAt(static_cast<std::size_t>(found - items_.begin()));
        return true;
    }

    template <class U>
    bool remove(const U& item) {
        return removeFirst([&](const T& candidate) { return candidate == item; });
    }

    void clear() {
        while (!empty()) removeAt(size() - 1);
    }

private:
    std::vector<T> items_;
    mutable Cursor* cursors_ = nullptr;
};

}  // namespace brakkon
