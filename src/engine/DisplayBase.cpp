#include "engine/DisplayBase.h"

#include <limits>

namespace brakkon {

void DisplayBase::moveTo(Point position) {
    setX(position.x);
    setY(position.y);
}

double DisplayBase::absoluteX() const {
    return parentLayer ? parentLayer->absoluteX() + x() : x();
}

double DisplayBase::absoluteY() const {
    return parentLayer ? parentLayer->absoluteY() + y() : y();
}

void DisplayBase::setAbsoluteX(double x) {
    position_.x = parentLayer ? x - parentLayer->absoluteX() : x;
}

void DisplayBase::setAbsoluteY(double y) {
    position_.y = parentLayer ? y - parentLayer->absoluteY() : y;
}

void DisplayBase::clear() {
    position_ = {};
    parentLayer = nullptr;
}

double DisplayBase::property(std::string_view name) const {
    return name == "x" ? x() : name == "y" ? y() : std::numeric_limits<double>::quiet_NaN();
}

void DisplayBase::setProperty(std::string_view name, const PropertyValue& value) {
    if (name == "x") setX(toNumber(value));
    if (name == "y") setY(toNumber(value));
}

void DisplayBase::onDispose() {
    clear();
    Object::onDispose();
}

}  // namespace brakkon
