#include "base/Object.h"

#include <vector>

namespace brakkon {
namespace {

struct Census {
    std::size_t live = 0;
    std::vector<Object*> unreferenced;
};

Census& census() {
    static Census instance;
    return instance;
}

}  // namespace

Object::Object() {
    ++census().live;
}

Object::~Object() {
    --census().live;
    // Only a constructor that handed out `this` and then threw leaves its object in the queue.
    if (queued_) std::erase(census().unreferenced, this);
}

void Object::dispose() {
    if (isDisposed()) return;
    retire();
    onDispose();
}

void Object::queueForDeletion() {
    if (!std::exchange(queued_, true)) census().unreferenced.push_back(this);
}

void Object::collectGarbage() {
    auto& queue = census().unreferenced;
    while (!queue.empty()) {
        Object* object = queue.back();
        queue.pop_back();
        // Somebody may have taken a new Ref since it was queued, or may do so while it is disposed.
        if (object->references_ == 0) object->dispose();
        object->queued_ = false;
        if (object->references_ == 0) delete object;
    }
}

std::size_t Object::liveCount() {
    return census().live;
}

}  // namespace brakkon
