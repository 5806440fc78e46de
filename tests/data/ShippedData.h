// A headless game that has read the catalogues which are shipped with it.
#pragma once

#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/ItemList.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "data/WeaponList.h"
#include "support/Harness.h"

namespace brakkon::test {

class ShippedData : public testing::Test {
protected:
    static constexpr const char* kRaces[] = {"Earth", "Pluto", "Guardians"};

    void SetUp() override {
        Owner listener;
        int completed = 0;
        for (Catalogue* catalogue : allCatalogues()) {
            // Connected before read(), so that no completion can be missed.
            catalogue->complete.connect(&listener, [&] { ++completed; });
            catalogue->read();
        }
        // A catalogue must not report completion from inside read(); the signals come when the
        // loop runs in settle(). A catalogue added to allCatalogues() changes the 11 below.
        ASSERT_EQ(completed, 0);
        game.settle();
        ASSERT_EQ(completed, 11);
    }

    // These three follow the references between the catalogues, and throw at one that leads nowhere.
    static std::vector<TankData> models() {
        std::vector<TankData> models;
        for (const TankInfoData& tank : TankInfoList::getInstance().getTankInfoList()) {
            // Look 0 is the plain one; value() throws when the tank list lacks the id.
            models.push_back(TankList::getInstance().getTankForID(tank.id, 0).value());
        }
        return models;
    }

    static const WeaponData& defaultWeapon(const TankData& model) {
        return found(WeaponList::getInstance().getWeapon(model.weapon), model.weapon);
    }

    static const WeaponData& specialWeapon(const ItemData& item, const char* race) {
        return found(WeaponList::getInstance().getExWeapon(item.seq, race), item.label);
    }

    // A weapon that several races share is held once, as the set compares addresses. Its order
    // therefore means nothing, and tests must not rely on it.
    static std::set<const WeaponData*> specialWeapons() {
        std::set<const WeaponData*> weapons;
        for (const ItemData& item : ItemList::getInstance().itemDataList()) {
            for (const char* race : kRaces) weapons.insert(&specialWeapon(item, race));
        }
        return weapons;
    }

    // Every weapon that has a missile of its own.
    static std::vector<const WeaponData*> firingWeapons() {
        std::vector<const WeaponData*> weapons;
        for (const TankData& model : models()) weapons.push_back(&defaultWeapon(model));
        for (const WeaponData* weapon : specialWeapons()) {
            if (!weapon->sprName.empty() && !weapon->hasOption("Interceptor")) weapons.push_back(weapon);
        }
        return weapons;
    }

    Harness game;

private:
    // Turns a failed lookup into an exception that names what was sought, so callers can use the
    // reference without a check.
    static const WeaponData& found(const WeaponData* weapon, const std::string& name) {
        if (!weapon) throw std::out_of_range("no weapon for " + name);
        return *weapon;
    }
};

}  // namespace brakkon::test
