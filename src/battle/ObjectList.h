// Objects that are drawn in the order in which they were added. One leaves the list by disposing itself.
#pragma once

#include <algorithm>

#include "base/Object.h"
#include "base/StableList.h"

namespace brakkon {

class VexelView;

template <class T>
class ObjectList {
public:
    void append(Ref<T> object) { objects_.append(std::move(object)); }

    // Makes an object and appends it.
    template <class U = T, class... Args>
    Ref<U> add(Args&&... args) {
        Ref<U> object = make<U>(std::forward<Args>(args)...);
        append(object);
        return object;
    }

    // The first that is still in the game and matches; null when there is none.
    template <class Predicate>
    T* find(Predicate matches) const {
        for (const auto object : objects_) {
            if (!object->isDisposed() && matches(*object)) return object.get();
        }
        return nullptr;
    }

    void render(VexelView& view) {
        for (const auto object : objects_) {
            if (!object->isDisposed()) object->render(view);
            if (object->isDisposed()) objects_.remove(object);
        }
    }

    void dispose() {
        for (const auto object : objects_) object->dispose();
        objects_.clear();
    }

private:
    StableList<Ref<T>> objects_;
};

}  // namespace brakkon
