/*
 * Sets up a match's ground and its four tanks, and moves them on as turns pass and craters open.
 * The constructor finds the map, loads its terrain, and then builds each tank from its entrant and
 * the catalogue before placing it in its side's start area. Later, settle() follows changes in the
 * terrain, and countDown() ages what missiles have left behind.
 */
#include "sandbox/match/Battlefield.h"

#include <stdexcept>

#include "base/Numbers.h"

namespace brakkon::sandbox {
namespace {

constexpr int kTanks = 4;
constexpr int kPercentPerLevel = 2;
constexpr int kBuffPercent = 10;
// A tank with this defence takes a weapon's listed damage.
constexpr double kPlainDefence = 80;

const Map& mapWithId(const World& world, int id) {
    const Map* map = findBy(world.catalogue.maps, &Map::id, id);
    // The constructor gives one side the first area and the other the last, so a single area would
    // put both in the same place.
    if (!map || map->starts.size() < 2)
        throw std::runtime_error("There is no playable map " + std::to_string(id));
    return *map;
}

// The main tank starts in the back half of its side's area, the support tank in the front half.
void deploy(Tank& tank, const StartArea& area, const Terrain& terrain, Dice& dice) {
    tank.facesRight = area.x < terrain.width() / 2;
    // Facing right, the support tank gets 1 and the main tank -1; facing left, the signs swap.
    // With x 300 and range 100, a right-facing main tank lands between 200 and 250.
    const int forward = tank.facesRight == tank.isSupport() ? 1 : -1;
    const int x = area.x + forward * dice.between(area.range / 2, area.range);
    const std::optional<Spot> ground = terrain.restingPlace({x, 0});
    if (!ground) throw std::runtime_error("A map has no ground at its start position " + std::to_string(x));
    tank.position = *ground;
}

}  // namespace

// The entry is chosen through isSupport(), which reads the index, so the index must stay declared
// before the entry.
Tank::Tank(const Catalogue& catalogue, const Entrant& owner, int orderIndex)
    : index(orderIndex), ownerWid(owner.account.wid), entry(isSupport() ? owner.support : owner.main) {
    const auto factor = [&](int level, int skinBonus, Buff forMain, Buff forSupport) {
        const int buff = owner.has(isSupport() ? forSupport : forMain) ? kBuffPercent : 0;
        // The bonuses add up before they multiply: level 10, a skin bonus of 5 and a buff give 135
        // / 100 = 1.35.
        return (100 + level * kPercentPerLevel + skinBonus + buff) / 100.0;
    };
    const TankModel& model = catalogue.model(entry.id);
    weapon = &catalogue.defaultWeapon(model);
    attack = factor(entry.attackLevel, entry.skin.attackBonus(), Buff::MainAttack, Buff::SupportAttack);
    // Defence 80 gives 160 / 160 = 1 and defence 240 gives 160 / 320 = 0.5, before the skin and
    // the buff lower it further.
    vulnerability = 2 * kPlainDefence / (kPlainDefence + model.defence) /
                    factor(0, entry.skin.defenceBonus(), Buff::MainDefence, Buff::SupportDefence);
    hp = maxHp =
        toInt32(model.hp * factor(entry.hpLevel, entry.skin.hpBonus(), Buff::MainHp, Buff::SupportHp));

    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const Weapon* special = catalogue.specialWeapon(entry.item(slot), model);
        if (special) slots[slot - 1] = {special, std::max(special->cost - owner.has(Buff::CheaperItems), 1)};
    }
}

void Tank::fall() {
    hasFallen = true;
    hp = 0;
}

Battlefield::Battlefield(const World& world, int map, const std::array<Entrant, 2>& entrants, Dice& dice)
    : mapId(map), terrain(world.options.resources / ("files" + mapWithId(world, map).terrain)) {
    const std::vector<StartArea>& areas = mapWithId(world, map).starts;
    const int leftSeat = dice.between(0, 1);
    for (int index = 0; index < kTanks; ++index) {
        Tank& tank = tanks.emplace_back(world.catalogue, entrants[index % 2], index);
        deploy(tank, tank.seat() == leftSeat ? areas.front() : areas.back(), terrain, dice);
    }
}

// Nothing stops at zero, so a count can turn negative.
void Battlefield::countDown() {
    for (Charge& charge : charges) --charge.turnsLeft;
    for (Drone& drone : drones) --drone.turnsLeft;
}

void Battlefield::settle() {
    for (Tank& tank : tanks) {
        // A fallen tank keeps its last position, but one destroyed on the map still drops with the
        // ground.
        if (tank.hasFallen) continue;
        if (const std::optional<Spot> ground = terrain.restingPlace(tank.position)) {
            tank.position = *ground;
        } else {
            tank.fall();
        }
    }
}

}  // namespace brakkon::sandbox
