// The referee gives each item the effect that its description promises.
#include "MatchFixture.h"

namespace brakkon::test {
namespace {

using testing::_;
using testing::ElementsAre;

// A duel of the two main tanks, each with a plain single shell.
class SandboxItems : public MatchFixture {
protected:
    // Leaves one standing tank on each side, with equal strength and full hit points, so that
    // differences in damage come from the items and the ground alone.
    SandboxItems() {
        startDuel();
        tank(2).fall();
        tank(3).fall();
        for (const int index : {0, 1}) {
            tank(index).weapon = &weaponNamed("W_Earth_PinPointer");
            tank(index).position = {index == 0 ? 200 : 500, kGroundTop - 1};
            tank(index).attack = tank(index).vulnerability = 1;
            tank(index).hp = tank(index).maxHp = kFullHp;
        }
    }

    static constexpr int kFullHp = 5000;

    const Weapon& weaponNamed(std::string_view name) {
        return *findBy(catalogue.weapons, &Weapon::name, name);
    }
    int turn() { return match().turnTank().index; }
    // Holds while only tanks 0 and 1 get a turn, which is why the other two fall at the start.
    GameClient& player() { return turn() == 0 ? *first : *second; }

    // Puts the item into the first slot before asking for it, so a test may use any item without
    // equipping it. An earlier item in that slot is replaced.
    void use(std::string_view name) {
        tank(turn()).slots[0] = {&weaponNamed(name), 0};
        player().send(Message(2335).i8(turn()).i16(weaponNamed(name).itemIndex));
    }

    // These end the turn. The first gives the hit points that the enemy has lost.
    int shoot(std::optional<Aim> aim = {}) {
        const Tank& enemy = tank(1 - turn());
        const int before = enemy.hp;
        fire(player(), aim.value_or(match().aimAt(enemy.index)));
        // Taken before the turn ends, so that what happens between turns, such as poison, is not
        // counted as the shot's damage.
        const int lost = before - enemy.hp;
        player().send(Message(2370));
        awaitAiming();
        return lost;
    }
    void skip(int turns = 1) {
        for (; turns > 0; --turns) {
            player().send(Message(2320));
            awaitAiming();
        }
    }

    // The tanks do not sink, so every plain shot deals the same.
    void keepGround() {
        // A shot without width and height digs no crater. Otherwise the target would sink and the
        // next shot with the same aim would differ.
        plain.width = plain.height = 0;
        tank(0).weapon = tank(1).weapon = &plain;
    }

    // Must stay above plain, whose initial value is looked up in it.
    const Catalogue catalogue{options.catalogues};
    Weapon plain = weaponNamed("W_Earth_PinPointer");
};

TEST_F(SandboxItems, ABoosterLastsThreeOwnTurns) {
    keepGround();
    const int usual = shoot();
    skip();
    use("DamageBooster");
    EXPECT_THAT(readAll(second->take(2383), "bbibs"), ElementsAre(1, _, 0, 0, 4));
    // The turn in which it is used counts as the first of the three. The fourth shot is back to
    // the usual damage, give or take 1 for rounding.
    for (const double factor : {1.3, 1.3, 1.3, 1.0}) {
        EXPECT_NEAR(shoot(), usual * factor, 1);
        skip();
    }
    // The same message reports the start with 1 and the end with 0.
    EXPECT_THAT(readAll(second->take(2383), "bbibs"), ElementsAre(0, _, 0, 0, 4));
}

TEST_F(SandboxItems, AShieldTakesItsShareAndACounterAttackReturnsHalf) {
    keepGround();
    // The first player's plain shot is the measure. The second player then uses both items, and
    // skip() passes the turn back to the shooter each time.
    const int usual = shoot();
    use("Shield");
    skip();
    EXPECT_EQ(shoot(), usual - 300);
    use("CounterAttack");
    skip();
    EXPECT_EQ(shoot(), usual) << "the shield is used up";
    // Nobody has shot at tank 0, so its only loss is the returned half.
    EXPECT_EQ(tank(0).hp, kFullHp - usual / 2);
    EXPECT_THAT(readAll(first->take(2361), "sbibsss"), ElementsAre(_, _, testing::Ne(0), 0, usual / 2, _, _));
}

TEST_F(SandboxItems, RepairAndDrainHealUpToTheMaximum) {
    tank(0).hp = 1000;
    use("HPRepair");
    EXPECT_THAT(readAll(second->take(2380), "bbbsss"), ElementsAre(_, 1, 0, 1000, _, 2000));
    skip();
    // Only 10 points are missing. The message still names half of the damage as healed, but the
    // hit points stop at the maximum.
    tank(1).hp = kFullHp - 10;
    use("DrainShot");
    const int dealt = shoot();
    EXPECT_THAT(readAll(first->take(2382), "bissbbs"), ElementsAre(1, _, dealt / 2, kFullHp, 1, 0, _));
}

TEST_F(SandboxItems, AStopCostsOneTurnAndPoisonWorksForThree) {
    use("EMPShot");
    shoot();
    // The enemy's turn was passed over, so the shooter is up again at once.
    EXPECT_EQ(turn(), 0);
    use("PoisonBomber");
    const int left = tank(1).hp - shoot();
    EXPECT_EQ(turn(), 1);
    // Eight turns are four for each tank. The poison takes 80 in three of the enemy's, 240 in all,
    // and nothing in the fourth.
    skip(8);
    EXPECT_EQ(tank(1).hp, left - 3 * 80);
}

TEST_F(SandboxItems, ATeleportGoesWhereItLandsAndSwapsWithAnEnemyThatItHits) {
    use("TeleportShotEarth");
    // Fires without ending the turn, so that the late move below arrives while it is still this
    // player's.
    fire(*first, match().aimAt(1));
    first->send(Message(2330).i8(0).i32(490).i32(kGroundTop - 1).i8(1));
    // Tank 0 stood at 200 and tank 1 at 500; the hit has swapped them, and the reported 490 is
    // ignored.
    EXPECT_EQ(tank(0).position.x, 500) << "a late move does not count";
    EXPECT_EQ(tank(1).position.x, 200);
    first->send(Message(2370));
    awaitAiming();

    use("TeleportShotEarth");
    // Now it is tank 1's turn, from 200. The shot hits nobody, so the tank goes about 840 to the
    // right and the other one stays.
    shoot(Aim{45, 90});
    EXPECT_NEAR(tank(1).position.x, 1040, 10);
    EXPECT_EQ(tank(0).position.x, 500);
}

TEST_F(SandboxItems, AGuidedShellFindsAnEnemyThatItPassesAndADroneStopsOneShotAndThenRests) {
    keepGround();
    Aim tooFar = match().aimAt(1);
    // Enough to fly over the enemy. The plain shot misses with this aim, and the guided one hits
    // with the very same.
    tooFar.power += 6;
    EXPECT_EQ(shoot(tooFar), 0);
    skip();
    use("GuidedAmbush");
    EXPECT_EQ(shoot(tooFar), 380);

    skip();
    use("Interceptor");
    EXPECT_GT(shoot(), 0) << "its own side's shells pass";
    // The enemy's first shot is stopped, the second gets through while the drone rests, and the
    // third is stopped again.
    EXPECT_EQ(shoot(), 0);
    skip();
    EXPECT_GT(shoot(), 0);
    skip();
    EXPECT_EQ(shoot(), 0);
}

TEST_F(SandboxItems, AMineWaitsForATankAndANukeForTheEndOfTheNextTurn) {
    use("Ticker");
    EXPECT_EQ(shoot(Aim{45, 42}), 0);
    ASSERT_EQ(match().field().charges.size(), 3u);
    // Three charges lie there; the test goes on with the one furthest right.
    const Charge mine =
        std::ranges::max(match().field().charges, {}, [](const Charge& each) { return each.position.x; });
    // A client reports where its tank stands, then the step with the tank whose turn it is.
    const int turn = match().turnTank().index;
    const Spot spot{mine.position.x, kGroundTop - 1};
    const auto moveTo = [](Spot at, int index = 1) {
        return Message(2330).i8(index).i32(at.x).i32(at.y).i8(1);
    };
    const auto stepAt = [&](int index, Spot at) {
        return Message(2355).i8(index).i16(mine.sequence).i32(at.x).i32(at.y);
    };
    const Message step = stepAt(turn, spot);
    second->send(moveTo(spot));
    second->send(step);
    EXPECT_TRUE(second->has(2356)) << "the tank is far from it";
    // The seat's other tank steps onto it in the turn of the first.
    tank(1).position.x = tank(3).position.x = mine.position.x + 9;
    ASSERT_EQ(turn, 1);
    // Each row departs in one point from the accepted pair, a move and then a step to the same
    // spot.
    const struct {
        const char* name;
        std::vector<Message> requests;
    } refused[] = {{"no move before it", {step}},
                   {"the tank that stepped", {moveTo(spot, 3), stepAt(3, spot)}},
                   {"another spot than the move's", {moveTo(spot), stepAt(turn, {spot.x + 1, spot.y})}},
                   {"a request in between", {moveTo(spot), Message(2390).i16(1), step}}};
    for (const auto& [name, requests] : refused) {
        SCOPED_TRACE(name);
        for (const Message& request : requests) second->send(request);
        EXPECT_TRUE(second->has(2356));
        EXPECT_FALSE(first->has(2357));
    }
    // One that has lost its ground waits for the turn's end, and does not go off in this one's place.
    auto& charges = match().field().charges;
    // The copy goes to the front, where a search that took the first charge would find it before
    // the right one.
    charges.insert(charges.begin(), mine);
    charges.front().sequence = 99;
    charges.front().position = {kChasmLeft + 40, 0};
    second->send(moveTo(spot));
    second->send(step);
    EXPECT_THAT(readAll(first->take(2357), "bisiiiss"),
                ElementsAre(1, 0, mine.sequence, _, mine.position.x, _, 26, 22));
    EXPECT_LT(tank(1).hp, kFullHp);

    use("MiniNuke");
    // The shot itself does no harm. The blast comes only when the other player's turn, skipped
    // below, is over.
    EXPECT_EQ(shoot(), 0);
    EXPECT_FALSE(first->has(2350));
    skip();
    EXPECT_TRUE(first->has(2350));
    EXPECT_LT(tank(0).hp, kFullHp - 600);
}

}  // namespace
}  // namespace brakkon::test
