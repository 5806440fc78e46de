/*
 * Works out which sprites and sounds a tank needs from its model, skin, weapon, decoration and
 * special items, and loads or frees them through the sprite and sound managers. The model is set
 * first, then the special items, since setting a model empties them. For a match, addResource()
 * remembers the list that it pushed, and dispose() frees exactly that list.
 */
#include "data/TankInfo.h"

#include <algorithm>
#include <stdexcept>

#include "data/WeaponEffectList.h"
#include "data/WeaponList.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon {
namespace {

// Skips empty paths, so callers can pass optional names unchecked, and keeps each file once, so
// that pushes and frees match.
void add(std::vector<std::string>& files, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (!path.empty() && std::ranges::find(files, path) == files.end()) files.emplace_back(path);
    }
}

void addTrail(std::vector<std::string>& sprites, const WeaponData* weapon) {
    const WeaponEffect effect = WeaponEffectList::getInstance().getEffectOrPlain(weapon, 0);
    add(sprites, {effect.particle, effect.trajectory, effect.effect});
}

}  // namespace

// Both checks come before the first assignment, so a throw leaves the old model, weapon and items
// in place.
void TankInfo::setTd(std::optional<TankData> model) {
    if (!model) throw std::invalid_argument("no model for tank " + std::to_string(tankID));
    WeaponData* weapon = WeaponList::getInstance().getWeapon(model->weapon);
    if (!weapon) throw std::invalid_argument("no weapon " + model->weapon);
    td_ = std::move(model);
    wd = weapon;
    exwd.clear();
}

// These files are not noted in `pushed_`, so dispose() does not free them on this account.
void TankInfo::loadResource() const {
    std::vector<std::string> sprites;
    if (dd) add(sprites, {dd->sprName});
    add(sprites, {lookFile()});
    for (const std::string& sprite : sprites) SpriteManager::getInstance().direct(sprite);
}

TankInfo::Files TankInfo::matchFiles() const {
    Files files;
    add(files.sprites, {lookFile()});
    // A skin's sounds replace the default weapon's instead of joining them.
    if (sd) {
        add(files.sprites, {sd->weaponsprName});
        add(files.sounds, {sd->shootSound, sd->expSound});
    } else if (wd) {
        add(files.sounds, {wd->shootSound, wd->expSound});
    }
    // Even under a skin: satellites, lasers and dropped bombs come from the weapon's own sprite.
    if (wd) add(files.sprites, {wd->sprName});
    addTrail(files.sprites, wd);
    if (dd) add(files.sprites, {dd->sprName});

    for (const WeaponData* special : exwd) {
        if (!special) continue;
        add(files.sprites, {special->sprName, special->effName});
        add(files.sounds, {special->effSound, special->shootSound, special->expSound});
        addTrail(files.sprites, special);
    }
    return files;
}

// Replaces the remembered list, so call dispose() before calling this again, or the earlier files
// are no longer known here.
void TankInfo::addResource() {
    pushed_ = matchFiles();
    for (const std::string& sprite : pushed_.sprites) SpriteManager::getInstance().push(sprite);
    for (const std::string& sound : pushed_.sounds) SoundManager::getInstance().push(sound);
}

void TankInfo::dispose() {
    // Taking the list out leaves it empty, so a second dispose() frees nothing.
    const Files files = std::exchange(pushed_, {});
    for (const std::string& sprite : files.sprites) SpriteManager::getInstance().dispose(sprite);
    for (const std::string& sound : files.sounds) SoundManager::getInstance().dispose(sound);
}

// A skin goes before the model; with neither, the empty name is dropped by add().
std::string TankInfo::lookFile() const {
    if (sd) return sd->sprName;
    return td_ ? td_->sprName : "";
}

}  // namespace brakkon
