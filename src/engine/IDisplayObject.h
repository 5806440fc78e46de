// A drawable child of a layer.
#pragma once

#include <optional>

#include "engine/DisplayBase.h"
#include "engine/Mask.h"

namespace brakkon {

class VexelView;

class IDisplayObject : public DisplayBase {
public:
    virtual void render(VexelView& view) = 0;

    // `isClean` also releases what other objects may share: for a sprite, its whole file.
    void dispose(bool isClean = false);

    void setMask(Rect rect, MaskType masktype = MaskType::MASK_TYPE_H,
                 WeakRef<IDisplayBase> maskOwner = nullptr);

    // Adds "alpha".
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, const PropertyValue& value) override;

    // Multiplies all four channels, so a value above 1 is overbright.
    double alpha = 1;
    // An object that is not drawn does not animate either, but it can still be touched.
    bool visble = true;

protected:
    virtual void disposeResource() {}
    void onDispose() override;

    std::optional<Mask> _mask;
};

}  // namespace brakkon
