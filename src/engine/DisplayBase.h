// Everything that has a place on the screen: a position relative to a parent, in the view's design pixels.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"
#include "engine/TweenTarget.h"

namespace brakkon {

// All that a child or a mask needs of what it is placed in.
class IDisplayBase {
public:
    virtual double absoluteX() const = 0;
    virtual double absoluteY() const = 0;

    Point absolutePosition() const { return {absoluteX(), absoluteY()}; }

protected:
    ~IDisplayBase() = default;
};

class DisplayBase : public Object, public IDisplayBase, public TweenTarget {
public:
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    virtual void setX(double x) { position_.x = x; }
    virtual void setY(double y) { position_.y = y; }
    void moveTo(Point position);

    double absoluteX() const override;
    double absoluteY() const override;
    // These two go past any override of setX() and setY().
    void setAbsoluteX(double x);
    void setAbsoluteY(double y);

    // Back to the origin, without a parent.
    void clear();

    // "x" and "y".
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, const PropertyValue& value) override;

    WeakRef<IDisplayBase> parentLayer;

protected:
    void onDispose() override;

private:
    Point position_;
};

}  // namespace brakkon
