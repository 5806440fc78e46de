/*
 * Turns elapsed time into property values on a weakly held target. Each step sets the position to
 * the clock minus timeOffset_. Once that passes 0 the start values are read and the paths
 * interpolated; on reaching the duration, finalValues_ is written last and the tween ends. A new
 * end value or target goes through invalidate(), so the start values are read again before the
 * next move.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Platform.h"

namespace brakkon {
namespace {

double tick() {
    return static_cast<double>(platform().clock().tick().count());
}

}  // namespace

Tween::Tween(WeakRef<TweenTarget> target, double milliseconds, const Values& properties,
             TweenProperties tweenProperties)
    : duration(milliseconds), target_(std::move(target)), finalValues_(properties), timeOffset_(tick()) {
    for (const auto& [name, value] : properties) setProperty(name, value);
    setTweenProperties(std::move(tweenProperties));
}

void Tween::step(Ref<Tween>& field) {
    // A listener may put the next tween in the field, and that one stays.
    const Ref<Tween> tween = field;
    if (tween && tween->doInterval() && field == tween) field.reset();
}

bool Tween::doInterval() {
    setPosition(tick() - timeOffset_);
    return tweenEnded_;
}

void Tween::setPosition(double position, bool sendEvents) {
    const double previous = std::exchange(position_, position);
    if (!isInitialised_) updatePositionOffset();

    const double limited = std::min(std::max(position, 0.0), duration);
    // With a duration of 0 there is nothing to interpolate: one step at 0 or later assigns the
    // final values, and moveTarget() is skipped because it divides by the duration. tweenEnded_
    // keeps this from repeating.
    const bool isInstant = duration <= 0 && position >= 0 && !tweenEnded_;
    if (limited == tweenPosition_ && !isInstant) return;
    tweenPosition_ = limited;
    if (sendEvents) change.emit();

    if (!isInitialised_ && previous <= 0 && position >= 0) {
        takeStartValues();
        if (sendEvents) init.emit();
    }
    if (!isInstant) moveTarget();

    // Tests for crossing the end, not for being past it: with a duration of 100, a step from 90 to
    // 110 is limited to 100 and completes here, and the next step does not.
    if (isInstant || (previous < duration && position >= duration)) {
        assignFinalValues();
        if (sendEvents) complete.emit();
        tweenEnded_ = true;
    }
}

void Tween::takeStartValues() {
    isInitialised_ = true;
    if (!target_) return;
    for (auto& [name, path] : paths_) path.start = target_->property(name);
}

void Tween::moveTarget() {
    if (!target_) return;
    const double time = tweenPosition_ / duration;
    // The easing runs from 0 to 1, so one ratio serves every path: 10 to 30 at a ratio of 0.25
    // gives 15.
    const double ratio = easing_ ? easing_(time, 0, 1, 1) : time;
    for (const auto& [name, path] : paths_)
        target_->setProperty(name, path.start + (path.end - path.start) * ratio);
}

void Tween::assignFinalValues() {
    if (!target_) return;
    for (const auto& [name, value] : finalValues_) target_->setProperty(name, value);
}

void Tween::updatePositionOffset() {
    // At tick 5000 and position -200 the offset becomes 5200, so the position reaches 0 after 200
    // ms.
    timeOffset_ = tick() - position_;
}

void Tween::invalidate() {
    isInitialised_ = false;
    // A tween that is still waiting keeps the rest of its delay; one under way goes back to 0
    // without a second delay.
    if (position_ <= 0) return;
    position_ = 0;
    updatePositionOffset();
}

void Tween::setTarget(WeakRef<TweenTarget> target) {
    target_ = std::move(target);
    invalidate();
}

TargetProxy Tween::proxy() {
    return TargetProxy(this);
}

void Tween::setTweenProperties(TweenProperties properties) {
    setEasing(properties.easing);
    setDelay(properties.delay);
    data = std::move(properties.data);
}

void Tween::setDelay(double delay) {
    // Moves only a tween that still stands at the start of its old delay; otherwise the number is
    // just stored.
    if (position_ == -delay_ && delay != delay_) setPosition(-delay, false);
    delay_ = delay;
}

void Tween::setProperty(const std::string& name, const PropertyValue& value) {
    const double end = toNumber(value);
    if (std::isnan(end)) return;
    paths_[name].end = end;
    invalidate();
}

double Tween::getProperty(const std::string& name) const {
    const auto found = paths_.find(name);
    return found == paths_.end() ? std::numeric_limits<double>::quiet_NaN() : found->second.end;
}

bool Tween::deleteProperty(const std::string& name) {
    return paths_.erase(name) > 0;
}

void Tween::setValues(const Values& values) {
    for (const auto& [name, value] : values) finalValues_[name] = value;
}

double TargetProxy::get(const std::string& name) const {
    const double end = tween_->getProperty(name);
    return std::isnan(end) && tween_->target() ? tween_->target()->property(name) : end;
}

// A number restarts the tween towards it; a text that is no number cannot be interpolated and is
// written to the target at once.
void TargetProxy::set(const std::string& name, const PropertyValue& value) const {
    if (!std::isnan(toNumber(value))) {
        tween_->setProperty(name, value);
    } else if (tween_->target()) {
        tween_->target()->setProperty(name, value);
    }
}

}  // namespace brakkon
