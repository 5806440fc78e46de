// A drawable made of other drawables, which it places from its own position, draws in order and disposes.
// Unlike a layer it takes no touches.
#pragma once

#include <utility>

#include "base/StableList.h"
#include "engine/IDisplayObject.h"

namespace brakkon {

class DisplayGroup : public IDisplayObject {
public:
    template <class T, class... Args>
    Ref<T> add(Point position, Args&&... args) {
        Ref<T> part = make<T>(std::forward<Args>(args)...);
        part->moveTo(position);
        part->parentLayer = this;
        parts_.append(part);
        return part;
    }

    // These dispose what they take out.
    void remove(IDisplayObject* part);
    void removeAll();

    void render(VexelView& view) override;

protected:
    void onDispose() override;

private:
    StableList<Ref<IDisplayObject>> parts_;
};

}  // namespace brakkon
