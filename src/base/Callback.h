// A function together with the owner on whose behalf it runs: {this, &Page::onLoaded} or {this, lambda}.
// The function may leave out the arguments if it has no use for them.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/Owner.h"

namespace brakkon {

template <class... Args>
class Callback {
public:
    template <std::derived_from<Owner> T, class F>
    Callback(T* owner, F function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof(F) <= sizeof(method_));
            std::memcpy(method_.data(), &function, sizeof(F));
            function_ = [owner, function](Args... args) { call<F, T*>(function, owner, args...); };
        } else {
            function_ = [function = std::move(function)](Args... args) mutable {
                call<F&>(function, args...);
            };
        }
    }

    Owner& owner() const { return *owner_; }
    void operator()(Args... args) const { function_(std::forward<Args>(args)...); }

    // Whether both are the same method of the same owner. No two lambdas are the same.
    bool isSameMethod(const Callback& other) const {
        return owner_ == other.owner_ && method_ == other.method_ && method_ != MethodBytes{};
    }

private:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    template <class F, class... Self>
    static void call(F function, std::type_identity_t<Self>... self,
                     std::add_lvalue_reference_t<Args>... args) {
        if constexpr (std::is_invocable_v<F, Self..., Args...>) {
            std::invoke(function, self..., std::forward<Args>(args)...);
        } else {
            std::invoke(function, self...);
        }
    }

    Owner* owner_;
    MethodBytes method_{};
    std::function<void(Args...)> function_;
};

}  // namespace brakkon
