/*
 * Reads the game's XML lists into plain rows once, when the Catalogue is built, and answers
 * lookups from them afterwards. Each list has a small reader that turns one XML element into one
 * row, and a shared helper that opens the file and insists on at least one row. Lookups return
 * references or pointers into the catalogue's own vectors, so these must stay unchanged while a
 * result is in use. Items and weapons are joined by item index, which is how a tank's outfit is
 * chosen.
 */
#include "sandbox/store/Catalogue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/Text.h"
#include "base/XmlNode.h"
#include "sandbox/core/Files.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

template <class Read>
auto readChildren(const XmlNode& parent, const char* name, Read read) {
    // The call inside decltype is never carried out; it only names the row type that the reader
    // returns.
    std::vector<decltype(read(parent))> rows;
    for (const XmlNode& child : parent.children(name)) rows.push_back(read(child));
    return rows;
}

auto readRows(const std::filesystem::path& file, const char* name, auto read) {
    // A file that cannot be read counts as empty text, so it ends in the same error as a file
    // without rows.
    auto rows = readChildren(XmlNode::parse(readFile(file).value_or("")), name, read);
    if (rows.empty()) throw std::runtime_error("Cannot read the catalogue " + file.string());
    return rows;
}

WeaponRow readWeaponRow(const XmlNode& row) {
    // A missing size means 1, the normal scale, and not 0.
    return {row.integer("angle"), row.integer("power"), row.integer("x"),
            row.integer("y"),     row.integer("delay"), row.has("rateSize") ? row.real("rateSize") : 1};
}

// As the game reads it: a name that no kind bears is the plain shell. It is told once on the log.
std::optional<MissileKind> readMissile(const XmlNode& row) {
    const std::string name = row.text("missileName");
    // No name at all means the weapon fires no missile, which differs from a name that is unknown.
    if (name.empty()) return std::nullopt;
    const std::optional<MissileKind> kind = MissileKind::named(name);
    if (!kind)
        fmt::print(stderr, "no kind of missile is called {}: {} fires the plain shell\n", name,
                   row.text("name"));
    return kind.value_or(MissileKind());
}

Weapon readWeapon(const XmlNode& row) {
    // The item index is taken only from rows marked as special; the others get 0, which
    // specialWeapon treats as no item. A missing damageRate counts as 100 per cent, and shots and
    // drills are raised to at least 1.
    return {.name = row.text("name"),
            .itemIndex = row.flag("exWeapon") ? row.integer("itemIndex") : 0,
            .groups = row.text("group"),
            .cost = row.integer("slot"),
            .missile = readMissile(row),
            .option = row.text("option"),
            .isSalvo = row.text("gunBarrel") == "BalancerGunBarrel",
            .width = row.integer("w"),
            .height = row.integer("h"),
            .damage = row.integer("damage"),
            .damagePercent = row.has("damageRate") ? row.integer("damageRate") : 100,
            .shots = std::max(row.integer("shotNum"), 1),
            .drills = std::max(row.integer("drillCount"), 1),
            .drillsSmaller = row.flag("smaller"),
            .turns = row.integer("turn"),
            .lastingDamage = row.integer("buffDamage"),
            .missiles = readChildren(row, "missile", readWeaponRow),
            .explosions = readChildren(row, "explosion", readWeaponRow)};
}

TankModel readModel(const XmlNode& row) {
    return {row.integer("id"), row.integer("hp"), row.integer("defance"), row.text("group"),
            row.text("defaultWeapon")};
}

Item readItem(const XmlNode& row) {
    return {row.integer("itemIndex"), row.integer("equipSlot"), row.integer("unlockLv"),
            toLowerAscii(row.text("enableRace"))};
}

Map readMap(const XmlNode& row) {
    const auto readStart = [](const XmlNode& start) {
        return StartArea{start.integer("posX"), start.integer("range")};
    };
    return {row.integer("seq"), row.text("geo"), readChildren(row, "startPos", readStart)};
}

Avatar readAvatar(const XmlNode& row) {
    return {row.integer("seq"), row.integer("tank1id"), row.integer("tank2id")};
}

}  // namespace

bool Item::fits(const TankModel& model, int level) const {
    // The item's race was put in lower case when it was read, so only the model's group needs it
    // here.
    return level >= unlockLevel && (race == "all" || race == toLowerAscii(model.group));
}

// The files are read in the order in which the members are declared, and the first that fails ends
// the construction.
Catalogue::Catalogue(const std::filesystem::path& folder)
    : models(readRows(folder / "TankList.xml", "tank", readModel)),
      weapons(readRows(folder / "WeaponList.xml", "weapon", readWeapon)),
      items(readRows(folder / "ItemList.xml", "gameItem", readItem)),
      maps(readRows(folder / "MapList.xml", "map", readMap)),
      avatars(readRows(folder / "AvataList.xml", "avata", readAvatar)),
      skins(
          readRows(folder / "SkinList.xml", "skin", [](const XmlNode& row) { return row.integer("seq"); })) {}

const TankModel& Catalogue::model(int id) const {
    return required(findBy(models, &TankModel::id, id), Code::NotFound);
}

const Weapon& Catalogue::defaultWeapon(const TankModel& model) const {
    return required(findBy(weapons, &Weapon::name, model.weapon), Code::NotFound);
}

const Weapon* Catalogue::specialWeapon(int itemIndex, const TankModel& model) const {
    const auto found = std::ranges::find_if(weapons, [&](const Weapon& weapon) {
        // An item with one weapon row serves any tank that may equip it; the others have a row for each race.
        return weapon.itemIndex == itemIndex &&
               (weapon.groups == model.group ||
                std::ranges::count(weapons, itemIndex, &Weapon::itemIndex) == 1);
    });
    // Ordinary weapons carry index 0, and so does an empty slot. Without this test an empty slot
    // could be matched with an ordinary weapon.
    return itemIndex == 0 || found == weapons.end() ? nullptr : &*found;
}

OwnedTank Catalogue::outfit(int id, int attackLevel, int hpLevel) const {
    OwnedTank tank{id, attackLevel, hpLevel};
    for (const Item& item : items) {
        // Tests the weapon as well as the level and race, so an item without a weapon for this
        // model is passed over. An id without a model throws a Refusal here.
        if (!item.fits(model(id), tank.level()) || !specialWeapon(item.index, model(id))) continue;
        const Item* held = findBy(items, &Item::index, tank.item(item.slot));
        // Items may come in any order, as the higher unlock level wins: of items unlocked at 1, 5
        // and 9, a tank of level 6 ends with the one from 5. On a tie the earlier item stays.
        if (!held || held->unlockLevel < item.unlockLevel) tank.item(item.slot) = item.index;
    }
    return tank;
}

}  // namespace brakkon::sandbox
