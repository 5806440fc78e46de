#include "base/Singleton.h"

#include <vector>

#include "base/Object.h"

namespace brakkon {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::registerSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    Object::collectGarbage();
    // Disposing an object may make a singleton anew, so the list is read afresh each time.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
        Object::collectGarbage();
    }
}

}  // namespace brakkon
