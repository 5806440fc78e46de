// Sole ownership of something that a C library made and has its own function to free.
#pragma once

#include <memory>

namespace brakkon {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace brakkon
