#include <algorithm>
#include <optional>
#include <set>

#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "sandbox/match/Objects.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

constexpr int kLevel = 15;

// When a kind of missile is at its most typical: so many frames after that label has appeared.
struct Moment {
    const char* label = "Missile";
    int framesLater = 14;
};

struct KindMoment {
    MissileKind missile;
    Moment moment;
};

Moment momentOf(const sandbox::Weapon& weapon) {
    static constexpr KindMoment kMoments[] = {
        {"DelverMissile", {"Explosion", 6}},
        {"UpperAttackMissile", {"Laser", 2}},
        {"StriderMissile", {"Laser", 7}},
        {"DualDropMissile", {"SubMissile", 4}},
        {"CarpetBombingMissile", {"SubMissile", 16}},
        {"PinpointedBombMissile", {"SubMissile", 14}},
        {"PhotonTorrentMissile", {"SubMissile", 12}},
        {"VolcanoMissile", {"SubMissile", 18}},
        {"TickerMissile", {"SettedMine", 8}},
        {"PoisionBomberMissile", {"Explosion", 6}},
        {"MiniNukeMissile", {"SettedMine", 2}},
        {"GuidedAmblishMissile", {"Detected", 6}},
        {"TeleportMissile", {"TeleportGO", 8}},
        {"DrainMissile", {"Drainblood", 10}},
    };
    const auto found =
        std::ranges::find_if(kMoments, [&](const KindMoment& row) { return weapon.fires(row.missile); });
    return found == std::end(kMoments) ? Moment{} : found->moment;
}

// Nothing of the shot is still in the air or waiting to be shown.
void expectNothingLeft(const GameLayer& layer) {
    EXPECT_FALSE(layer.missiles.find([](const GameObject&) { return true; }));
    EXPECT_EQ(layer.damageInfos.size() + layer.extraDamageInfos.size() + layer.buffInfos.size() +
                  layer.gameCoinInfos.size() + layer.extraShots.size() + layer.carpetFires.size() +
                  layer.mineInfos.size() + layer.teleportInfos.size() + layer.drainInfos.size(),
              0u);
}

class Gunner {
public:
    Gunner(Harness& game, sandbox::Sandbox& server) : game_(game), server_(server), player_(game, server) {}

    // A match in which the tank fires its own weapon, and then uses one item of each slot that nobody has
    // used yet. The computer answers with whatever it has.
    void play(const sandbox::Catalogue& catalogue, const sandbox::TankModel& model) {
        const std::vector<const sandbox::Weapon*> items = equip(catalogue, model);
        server_.matches() = {.seed = model.id, .map = 10, .firstSeat = 0, .searchSeconds = 0};
        navigator().openWaitingRoom();
        player_.awaitMatch();
        SCOPED_TRACE("against " + player_.referee().field().tanks[1].weapon->name);
        // The player's other tank takes no turn.
        constexpr int kNever = 100;
        player_.referee().field().tanks[model.id == sandbox::kDefaultSupportTank ? 0 : 2].turnsTaken = kNever;

        const sandbox::Weapon& own = catalogue.defaultWeapon(model);
        fire(own, own);
        for (const sandbox::Weapon* item : items) {
            fire(*item, item->missile ? *item : own);
            if (item->fires("TickerMissile")) setOffAMine();
        }
        if (player_.awaitOwnTurn()) player_.referee().forfeit(player_.referee().side(1).wid());
        if (!testing::Test::HasFailure()) player_.awaitResult();
    }

    std::set<std::string> used;

private:
    std::vector<const sandbox::Weapon*> equip(const sandbox::Catalogue& catalogue,
                                              const sandbox::TankModel& model) {
        if (model.id == sandbox::kDefaultSupportTank) return {};
        sandbox::OwnedTank tank{model.id, kLevel, kLevel};
        std::vector<const sandbox::Weapon*> items;
        for (const sandbox::Item& item : catalogue.items) {
            const sandbox::Weapon* weapon = catalogue.specialWeapon(item.index, model);
            if (!item.fits(model, 2 * kLevel) || used.contains(weapon->name) || tank.item(item.slot) != 0)
                continue;
            tank.item(item.slot) = item.index;
            items.push_back(weapon);
        }
        // A teleport comes last: it may leave the tank too near the enemy for another shot.
        std::ranges::stable_partition(items,
                                      [](const auto* item) { return !item->fires("TeleportMissile"); });
        server_.accounts().change(server_.widOf(1), [&](sandbox::Account& account) {
            account.tanks = {tank};
            account.tankId = tank.id;
        });
        return items;
    }

    void fire(const sandbox::Weapon& chosen, const sandbox::Weapon& fired) {
        SCOPED_TRACE(chosen.name);
        ASSERT_TRUE(player_.awaitOwnTurn());
        if (chosen.itemIndex != 0) {
            const int energy = player_.referee().side(0).itemEnergy;
            game_.tapSprite("item", chosen.name);
            game_.step(4);
            ASSERT_EQ(player_.referee().side(0).itemEnergy, energy - chosen.cost);
        }
        // The computer's interceptor must not spoil the picture.
        for (sandbox::Drone& drone : player_.referee().field().drones) drone.turnsLeft = 1;
        player_.aimAtEnemy();
        player_.release();

        const Moment moment = momentOf(fired);
        EXPECT_TRUE(
            game_.runUntil([&] { return game_.findSprite(fired.name, moment.label).has_value(); }, 5s))
            << moment.label;
        game_.step(moment.framesLater);
        game_.saveScreen("weapon-" + chosen.name);

        ASSERT_TRUE(game_.runUntil([] { return !MatchPlayer::tank().isShotRunning; }));
        EXPECT_LE(game_.clock().now().count(), player_.referee().shotShownAt())
            << "the computer's turn would end too soon";
        expectNothingLeft(MatchPlayer::scene()->layer());
        used.insert(chosen.name);
    }

    // One of the mines that a ticker has laid goes off: in the computer's turn if it walks onto one or digs
    // one out, or else under the player's next shot.
    void setOffAMine() {
        SCOPED_TRACE("a mine");
        const auto mines = [&] {
            return std::ranges::count(player_.referee().field().charges, sandbox::Charge::Mine,
                                      &sandbox::Charge::kind);
        };
        const auto laid = mines();
        ASSERT_GT(laid, 0);
        ASSERT_TRUE(player_.awaitOwnTurn());
        if (mines() == laid) {
            const sandbox::Battlefield& field = player_.referee().field();
            const sandbox::Charge& mine =
                *std::ranges::find(field.charges, sandbox::Charge::Mine, &sandbox::Charge::kind);
            // A target whose centre is the mine.
            sandbox::Tank target = field.tanks[1];
            target.position = {mine.position.x, mine.position.y + target.position.y - target.centre().y};
            player_.aim(sandbox::bestAim(field, player_.referee().turnTank(), target));
            player_.release();
            const auto isExploding = [] {
                return MatchPlayer::scene()->layer().mines.find(
                           [](const IMine& shown) { return shown.label == "Explosion"; }) != nullptr;
            };
            EXPECT_TRUE(game_.runUntil(isExploding, 10s));
            game_.step(4);
            game_.saveScreen("weapon-mine");
        }
        ASSERT_TRUE(game_.runUntil([&] { return mines() < laid; }, 10s));
    }

    Harness& game_;
    sandbox::Sandbox& server_;
    MatchPlayer player_;
};

TEST_F(Journey, Weapons) {
    const int wid = startInLobby();
    const sandbox::Catalogue catalogue(buildFolder() / "assets/data");
    Gunner gunner(*game, server());
    for (const sandbox::TankModel& model : catalogue.models) {
        SCOPED_TRACE(model.weapon);
        server().accounts().change(wid, [](sandbox::Account& player) { player.energy = 1; });
        gunner.play(catalogue, model);
        if (HasFailure()) return;
    }
    for (const sandbox::Weapon& weapon : catalogue.weapons)
        EXPECT_TRUE(gunner.used.contains(weapon.name)) << weapon.name;
}

constexpr int kStepOnMine = 2355;

// A player whose main tank carries a ticker, in a match against the computer in which that tank alone takes
// the player's turns, and lays the ticker's mines in the first of them.
struct MineJourney : Journey {
    static constexpr int kTicker = 13;

    // Where the ticker comes down, from the main tank toward the enemy.
    static constexpr int kAhead = 90;

    void layMines() {
        const int wid = startInLobby();
        const sandbox::Catalogue catalogue(buildFolder() / "assets/data");
        const sandbox::Item& ticker = *std::ranges::find(catalogue.items, kTicker, &sandbox::Item::index);
        const sandbox::TankModel& model = *std::ranges::find_if(
            catalogue.models,
            [&](const sandbox::TankModel& candidate) { return ticker.fits(candidate, 2 * kLevel); });
        sandbox::OwnedTank owned{model.id, kLevel, kLevel};
        owned.item(ticker.slot) = ticker.index;
        server().accounts().change(wid, [&](sandbox::Account& account) {
            account.tanks = {owned};
            account.tankId = owned.id;
        });
        server().matches() = {
            .seed = 5, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 0};
        player.emplace(*game, server());
        navigator().openWaitingRoom();
        player->awaitMatch();
        sandbox::Battlefield& field = player->referee().field();
        field.tanks[2].turnsTaken = 100;
        const sandbox::Tank& tank = field.tanks[0];

        ASSERT_TRUE(player->awaitOwnTurn());
        game->tapSprite("item", catalogue.specialWeapon(ticker.index, model)->name);
        game->step(4);
        sandbox::Tank target = tank;
        const int forward = field.tanks[1].position.x > tank.position.x ? 1 : -1;
        target.position = field.terrain.restingPlace({tank.position.x + forward * kAhead, 0}).value();
        player->aim(sandbox::bestAim(field, tank, target));
        player->release();
        ASSERT_TRUE(game->runUntil([] { return !MatchPlayer::tank().isShotRunning; }));
    }

    // Of the mines that the referee keeps.
    std::optional<sandbox::Charge> nearestMine(const sandbox::Tank& tank) {
        const auto gap = [&](const sandbox::Charge& charge) {
            return std::abs(charge.position.x - tank.position.x);
        };
        std::optional<sandbox::Charge> nearest;
        for (const sandbox::Charge& charge : player->referee().field().charges) {
            if (charge.kind == sandbox::Charge::Mine && (!nearest || gap(charge) < gap(*nearest)))
                nearest = charge;
        }
        return nearest;
    }

    std::optional<MatchPlayer> player;
};

// A tank of the player's drives onto a mine that its own ticker has laid. The client reports the step, and
// the mine goes off at once, in the turn in which it was stepped on.
TEST_F(MineJourney, ATankDrivesOntoAMine) {
    layMines();
    MatchPlayer& player = *this->player;
    sandbox::Battlefield& field = player.referee().field();
    const sandbox::Tank& tank = field.tanks[0];

    ASSERT_TRUE(player.awaitOwnTurn());
    const std::optional<sandbox::Charge> nearest = nearestMine(tank);
    ASSERT_TRUE(nearest) << "the ticker has laid no mine";
    const sandbox::Charge mine = *nearest;
    const int turn = player.referee().turnCount();
    const int hp = tank.hp;
    const Point button =
        game->findSprite(mine.position.x < tank.position.x ? "left_navi" : "right_navi").value().center();
    game->press(button);
    const bool hasStepped =
        game->runUntil([&] { return !server().journal().frames(kStepOnMine).empty(); }, 10s);
    game->release(button);
    ASSERT_TRUE(hasStepped) << "no step onto the mine at " << mine.position.x << " came, with the tank at "
                            << tank.position.x;
    EXPECT_TRUE(game->runUntil(
        [] {
            return MatchPlayer::scene()->layer().mines.find(
                       [](const IMine& shown) { return shown.label == "Explosion"; }) != nullptr;
        },
        2s));
    game->step(4);
    game->saveScreen("match-mine");

    const std::vector<sandbox::ReceivedFrame> steps = server().journal().frames(kStepOnMine);
    ASSERT_EQ(steps.size(), 1u);
    sandbox::Reader step(steps[0].payload);
    EXPECT_EQ(step.i8(), tank.index);
    EXPECT_EQ(step.i16(), mine.sequence);
    EXPECT_LE(std::abs(step.i32() - mine.position.x), sandbox::kMineReach);
    EXPECT_FALSE(std::ranges::any_of(field.charges, [&](const sandbox::Charge& charge) {
        return charge.sequence == mine.sequence;
    })) << "the referee keeps the mine";
    EXPECT_EQ(player.referee().turnCount(), turn) << "the mine waited for the end of the turn";
    EXPECT_LT(tank.hp, hp);

    // The turn goes on to a shot, and the match to its end; each turn's start compares the two sides.
    player.aimAtEnemy();
    player.release();
    if (player.awaitOwnTurn()) player.referee().forfeit(player.referee().side(1).wid());
    player.awaitResult();
}

// In the main tank's turn the player's support tank comes to stand beside a mine, as a blast would push it.
// The step names the tank whose turn it is, after the move report of the tank that stepped, and the mine
// goes off.
TEST_F(MineJourney, ATankStepsOntoAMineInTheTurnOfAnother) {
    layMines();
    sandbox::Battlefield& field = player->referee().field();
    sandbox::Tank& support = field.tanks[2];
    ASSERT_TRUE(player->awaitOwnTurn());
    const std::optional<sandbox::Charge> mine = nearestMine(support);
    ASSERT_TRUE(mine) << "the ticker has laid no mine";
    const int hp = support.hp;
    support.position = field.terrain.restingPlace({mine->position.x + 5, 0}).value();
    MatchPlayer::scene()->layer().tanks[2]->position = {static_cast<double>(support.position.x),
                                                        static_cast<double>(support.position.y)};

    ASSERT_TRUE(game->runUntil([&] { return !server().journal().frames(kStepOnMine).empty(); }, 5s));
    EXPECT_TRUE(game->runUntil([&] { return support.hp < hp; }, 5s)) << "the mine did not go off";
    const std::vector<sandbox::ReceivedFrame> steps = server().journal().frames(kStepOnMine);
    sandbox::Reader step(steps.at(0).payload);
    EXPECT_EQ(step.i8(), 0) << "not the tank whose turn it is";
    EXPECT_EQ(step.i16(), mine->sequence);
    player->referee().forfeit(player->referee().side(1).wid());
    player->awaitResult();
}

}  // namespace

}  // namespace brakkon::test
