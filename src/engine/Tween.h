// Moves named properties of one target to their end values over a number of milliseconds. It has no timer:
// the drawable whose `tween` it is steps it while it is drawn. Its time counts from its creation.
#pragma once

#include <any>
#include <map>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "engine/TweenTarget.h"

namespace brakkon {

class TargetProxy;

// From the time elapsed, the start value, the change and the duration, the present value.
using Easing = double (*)(double t, double b, double c, double d);

struct TweenProperties {
    // Linear when there is none.
    Easing easing = nullptr;
    double delay = 0;
    std::any data;
};

class Tween : public Object {
public:
    using Values = std::map<std::string, PropertyValue>;

    explicit Tween(WeakRef<TweenTarget> target = nullptr, double milliseconds = 100,
                   const Values& properties = {}, TweenProperties tweenProperties = {});

    // Steps the tween in the field, if there is one, and drops it at its end.
    static void step(Ref<Tween>& field);

    // Moves to the present time, and says whether the tween has ended.
    bool doInterval();
    void setPosition(double position, bool sendEvents = true);
    void updatePositionOffset();
    // Starts again from the target's present values.
    void invalidate();

    TweenTarget* target() const { return target_.get(); }
    void setTarget(WeakRef<TweenTarget> target);
    TargetProxy proxy();

    void setTweenProperties(TweenProperties properties);
    void setEasing(Easing easing) { easing_ = easing; }
    double delay() const { return delay_; }
    void setDelay(double delay);
    // Negative during the delay.
    double position() const { return position_; }
    double tweenPosition() const { return tweenPosition_; }
    bool tweenEnded() const { return tweenEnded_; }

    // The values that move. What is no number is ignored; what has no end value reads as NaN.
    void setProperty(const std::string& name, const PropertyValue& value);
    double getProperty(const std::string& name) const;
    bool deleteProperty(const std::string& name);

    // The values that are assigned at the end, numbers or not.
    void setValues(const Values& values);
    void resetValues(const Values& values = {}) { finalValues_ = values; }

    double duration;
    // Free for the caller.
    Ref<Tween> nextTween;
    std::any data;

    Signal<> change;
    Signal<> init;
    Signal<> complete;

private:
    struct Path {
        double start = 0;
        double end = 0;
    };

    void takeStartValues();
    void moveTarget();
    void assignFinalValues();

    WeakRef<TweenTarget> target_;
    std::map<std::string, Path> paths_;
    Values finalValues_;
    Easing easing_ = nullptr;
    double delay_ = 0;
    double position_ = 0;
    double tweenPosition_ = 0;
    double timeOffset_ = 0;
    bool isInitialised_ = false;
    bool tweenEnded_ = false;
};

// Stands for a tween's target as it will be: reading gives end values, and writing a number sets one.
class TargetProxy {
public:
    explicit TargetProxy(Ref<Tween> tween) : tween_(std::move(tween)) {}

    double get(const std::string& name) const;
    void set(const std::string& name, const PropertyValue& value) const;
    bool erase(const std::string& name) const { return tween_->deleteProperty(name); }
    TweenTarget* operator->() const { return tween_->target(); }

private:
    Ref<Tween> tween_;
};

}  // namespace brakkon
