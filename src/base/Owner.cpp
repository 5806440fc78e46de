#include "base/Owner.h"

namespace brakkon {

Owner::~Owner() {
    retire();
}

void Owner::retire() {
    retired_ = true;
    if (lifeline_) *lifeline_ = false;
    while (activities_) activities_->end();
}

std::shared_ptr<const bool> Owner::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<bool>(!retired_);
    return lifeline_;
}

Activity::Activity(Owner& owner) {
    if (owner.retired_) return;
    owner_ = &owner;
    next_ = std::exchange(owner.activities_, this);
    if (next_) next_->previous_ = this;
}

Activity::~Activity() {
    unlink();
}

void Activity::end() {
    if (!isActive()) return;
    unlink();
    onEnd();
}

void Activity::unlink() {
    if (!owner_) return;
    (previous_ ? previous_->next_ : owner_->activities_) = next_;
    if (next_) next_->previous_ = previous_;
    owner_ = nullptr;
    previous_ = next_ = nullptr;
}

bool Handle::isActive() const {
    const auto activity = activity_.lock();
    return activity && activity->isActive();
}

void Handle::cancel() {
    if (const auto activity = activity_.lock()) activity->end();
}

}  // namespace brakkon
