/*
 * Loads the lobby's tank descriptions from XML in file order, and searches them by id, race or
 * chance. It also deals tanks from a shuffled queue of pointers to those records: setShuffle()
 * fills the queue and getShuffle() takes from its front. A separate count tells how many wins a
 * race's next tank asks for.
 */
#include "data/TankInfoList.h"

#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {
namespace {

constexpr int kTransformCount = 3;

std::map<int, TransformInfo> readTransforms(const XmlNode& tank) {
    const std::vector<XmlNode> rows = tank.children("ability");
    std::map<int, TransformInfo> transforms;
    // Rows after the third are ignored, and a repeated level replaces the earlier one: levels 1,
    // 2, 2, 3 leave just 1 and 2.
    for (const XmlNode& row : rows | std::views::take(kTransformCount)) {
        const int level = row.integer("transformLevel");
        transforms[level] = {.level = level,
                             .power = row.integer("power"),
                             .blWidth = row.integer("blWidth"),
                             .blHeight = row.integer("blHeight"),
                             .hp = row.integer("hp"),
                             .defense = row.integer("defense")};
    }
    return transforms;
}

}  // namespace

// The later of two rows with one id wins here, but both stay in the list for the other searches.
// The record can be changed, which lets a page write its `tankLevel`.
TankInfoData* TankInfoList::getTankInfoData(int seq) {
    return lookup::last(tanks_, &TankInfoData::id, seq);
}

// Compares exactly, so the race must be in lower case like the records; getUnlockCount() ignores
// case.
std::vector<TankInfoData*> TankInfoList::getTankDataByTribe(std::string_view tribe) {
    return lookup::all(tanks_, [&](const TankInfoData& tank) { return tank.tribe == tribe; });
}

const TankInfoData* TankInfoList::getRandomTankInfoData() const {
    return lookup::random(tanks_);
}

void TankInfoList::setShuffle() {
    // A queue that still holds tanks is left alone, so no tank comes round again before the rest
    // are dealt.
    if (!shuffled_.empty()) return;
    for (const TankInfoData& tank : tanks_) shuffled_.push_back(&tank);
    // Swaps pointers, not records. The loop runs only when the queue has entries, so the random
    // pick is not null.
    for (const TankInfoData*& tank : shuffled_) std::swap(tank, *lookup::random(shuffled_));
}

const TankInfoData* TankInfoList::getShuffle() {
    // While a tank with this weapon is listed, it is the answer to each call and the queue does
    // not move.
    if (const TankInfoData* ticker = lookup::first(tanks_, &TankInfoData::weapon, "Ticker")) return ticker;
    // Stays null once the queue is used up, until setShuffle() fills it again.
    if (shuffled_.empty()) return nullptr;
    const TankInfoData* next = shuffled_.front();
    shuffled_.pop_front();
    return next;
}

// Gives the lowest threshold strictly above `wins`: with 5, 10 and 20, 10 wins give 20, and 20
// wins give kNothingToUnlock. That constant must exceed the real thresholds, or the minimum would
// hide them.
int TankInfoList::getUnlockCount(std::string_view tribe, int wins) const {
    int next = kNothingToUnlock;
    for (const TankInfoData& tank : tanks_) {
        if (tank.singleLockLv > wins && toLowerAscii(tank.tribe) == toLowerAscii(tribe)) {
            next = std::min(next, tank.singleLockLv);
        }
    }
    return next;
}

// Appends rather than replacing by key, so file order is kept and lookup::last() finds the later
// row.
void TankInfoList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("tank")) {
        tanks_.push_back({.id = row.integer("tankId"),
                          .tankName = row.text("tankName"),
                          .tribe = row.text("race"),
                          .weapon = row.text("weapon"),
                          .mark = row.text("mark"),
                          .description = textOf(row.child("description")),
                          .weaponDescription = textOf(row.child("weapondescription")),
                          .fileName = textOf(row.child("fileName")),
                          .singleLockLv = row.integer("singlelock"),
                          .transformInfo = readTransforms(row)});
    }
}

}  // namespace brakkon
