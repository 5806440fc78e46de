// The base of the managers, catalogues and stores of which there is one. Each is made on first use and
// destroyed before the platform that it stands on.
//
//     class Web : public Singleton<Web> {
//         friend Singleton;
//         Web();
//     };
#pragma once

#include <utility>

namespace brakkon {

// Destroys every singleton, the last made first, and every object that they kept alive.
void destroySingletons();

namespace detail {
void registerSingleton(void (*destroy)());
}

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) {
            instance_ = new T;
            detail::registerSingleton([] { delete std::exchange(instance_, nullptr); });
        }
        return *instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace brakkon
