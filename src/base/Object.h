// The counted base of display objects, scenes and loaders. Such objects end themselves from inside their
// own callbacks, so leaving the game (dispose) and leaving memory (between events) are separate steps.
#pragma once

#include <cstddef>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "base/Owner.h"
#include "base/WeakRef.h"

namespace brakkon {

class Object : public Owner {
public:
    ~Object() override;

    // Takes the object out of the game: its activities end, weak references to it read as null, and then
    // onDispose() runs. It never frees memory, and a second call does nothing.
    void dispose();
    bool isDisposed() const { return isRetired(); }

    // Disposes and deletes every object whose last Ref has gone. The loop calls it between events.
    static void collectGarbage();
    static std::size_t liveCount();

protected:
    Object();

    // An override ends by calling its base class's.
    virtual void onDispose() {}

private:
    friend void intrusive_ptr_add_ref(Object* object) { ++object->references_; }
    friend void intrusive_ptr_release(Object* object) {
        if (--object->references_ == 0) object->queueForDeletion();
    }

    void queueForDeletion();

    int references_ = 0;
    bool queued_ = false;
};

// What an owner holds. Everyone else holds a WeakRef.
template <class T>
using Ref = boost::intrusive_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// Disposes the object, if there is one, and lets go of it.
template <class T>
void disposeAndReset(Ref<T>& object) {
    if (const Ref<T> held = std::exchange(object, nullptr)) held->dispose();
}

}  // namespace brakkon
