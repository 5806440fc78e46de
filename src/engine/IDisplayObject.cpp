#include "engine/IDisplayObject.h"

namespace brakkon {

void IDisplayObject::dispose(bool isClean) {
    Object::dispose();
    if (isClean) disposeResource();
}

void IDisplayObject::setMask(Rect rect, MaskType masktype, WeakRef<IDisplayBase> maskOwner) {
    _mask = Mask{rect, masktype, std::move(maskOwner)};
}

double IDisplayObject::property(std::string_view name) const {
    return name == "alpha" ? alpha : DisplayBase::property(name);
}

void IDisplayObject::setProperty(std::string_view name, const PropertyValue& value) {
    if (name == "alpha") alpha = toNumber(value);
    DisplayBase::setProperty(name, value);
}

void IDisplayObject::onDispose() {
    visble = false;
    _mask.reset();
    DisplayBase::onDispose();
}

}  // namespace brakkon
