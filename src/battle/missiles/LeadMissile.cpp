/*
 * Keeps a lead missile in the battle until its volley is over. expect() sets the count of children
 * before any is launched, adopt() listens for the end of each, and the last one to go disposes the
 * lead.
 */
#include "battle/missiles/LeadMissile.h"

#include "battle/BattleLayer.h"

namespace brakkon {

void LeadMissile::standAs(const std::string& newLabel) {
    const int frame = frameCount;
    const int delay = delayCount;
    setLabel(newLabel);
    frameCount = frame;
    delayCount = delay;
    _isFlipY = false;
    rotation = 0;
}

void LeadMissile::callAtOnce(std::size_t count, const MakeChild& makeChild) {
    expect(count);
    for (std::size_t index = 0; index < count; ++index) adopt(makeChild(index));
}

void LeadMissile::expect(std::size_t children) {
    awaited_ = children;
    if (children == 0) dispose();
}

void LeadMissile::adopt(const Ref<Missile>& child) {
    child->disposed.connect(this, &LeadMissile::disposeHandler);
    gameLayer().missiles.append(child);
}

void LeadMissile::disposeHandler() {
    if (--awaited_ == 0) dispose();
}

void LeadMissile::onDispose() {
    // No further row may launch a child once the lead has ended.
    timer.stop();
    Missile::onDispose();
}

}  // namespace brakkon
