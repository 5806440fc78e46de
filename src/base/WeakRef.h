// A pointer that does not keep its target alive and reads as null once the target is disposed or destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "base/Owner.h"

namespace brakkon {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}

    // T may be a plain interface, as long as the object behind it is an Owner.
    template <std::derived_from<Owner> U>
    WeakRef(U* target) : target_(target), alive_(target ? target->Owner::lifeline() : nullptr) {}

    template <class U>
    WeakRef(const boost::intrusive_ptr<U>& target) : WeakRef(target.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace brakkon
