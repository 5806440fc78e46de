/*
 * Checks which buffs a tank holds and how each one chooses its look. BuffList is asked through its
 * getters after every add and remove, so a change that reaches the wrong buff shows at once. The
 * harness is created first in both tests and outlives the objects made after it.
 */
#include <gmock/gmock.h>

#include "battle/tank/Buff.h"
#include "data/WeaponData.h"
#include "support/ViewHarness.h"

namespace brakkon::test {
namespace {

WeaponData record(int itemIndex, std::string sprName = "", std::string effName = "Glow") {
    return {.itemIndex = itemIndex, .sprName = std::move(sprName), .effName = std::move(effName)};
}

TEST(Buffs, ATankHoldsOneOfEachAndLosesOnlyTheOneThatIsRemoved) {
    const ViewHarness game;
    const auto tank = make<GameObject>("Tank");
    BuffList buffs(*tank);

    buffs.addBuff(record(item::kShield));
    Buff* const shield = buffs.getShield();
    ASSERT_TRUE(shield);
    buffs.addBuff(record(item::kCounterAttack));
    buffs.addBuff(record(item::kShield, "", "OtherGlow"));
    EXPECT_EQ(buffs.getShield(), shield) << "the first shield stays";

    // Removing a buff that the tank doesn't hold must leave the others alone.
    buffs.removeBuff(record(item::kEmpShot));
    EXPECT_TRUE(buffs.getCounterAttack());
    buffs.removeBuff(record(item::kCounterAttack));
    EXPECT_FALSE(buffs.getCounterAttack());
    EXPECT_EQ(buffs.getShield(), shield);

    buffs.addBuff(record(item::kStoneGaze));
    // Stopping follows from the buff held and ends when that buff is removed.
    EXPECT_TRUE(buffs.isStopping());
    buffs.removeBuff(record(item::kStoneGaze));
    EXPECT_FALSE(buffs.isStopping());
}

TEST(Buffs, ABuffWithItsOwnPictureIsDrawnInFrontOfTheTank) {
    const ViewHarness game;
    // The type is sprName where there is one, otherwise effName. A picture brings a buff to the
    // front, as with index 30; the shield and the counterattack are there without one, and have no
    // label.
    const struct {
        WeaponData wd;
        Buff::DrawType drawType;
        const char* type;
        const char* label;
    } cases[] = {
        {record(item::kShield), Buff::DRAW_FRONT, "Glow", ""},
        {record(item::kCounterAttack), Buff::DRAW_FRONT, "Glow", ""},
        {record(30, "Sticker"), Buff::DRAW_FRONT, "Sticker", "Buff"},
        {record(31), Buff::DRAW_BACK, "Glow", "Buff"},
    };
    for (const auto& [wd, drawType, type, label] : cases) {
        SCOPED_TRACE(wd.itemIndex);
        const auto buff = make<Buff>(wd);
        EXPECT_EQ(buff->drawType, drawType);
        EXPECT_EQ(buff->type, type);
        EXPECT_EQ(buff->label, label);
    }
}

}  // namespace
}  // namespace brakkon::test
