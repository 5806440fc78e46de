// The catalogue of tank models, from which a match builds its tanks.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

inline constexpr int kDefaultSupportTankId = 100;
// In a tank's skin slot: no skin, but the model's own upgraded look.
inline constexpr int kUpgradedLook = 9999;

struct TankData {
    int id = 0;
    int hp = 0;
    int defance = 0;
    std::string displayName;
    std::string weapon;  // The name of the default weapon.
    std::string sprName;
    std::string group;  // "Earth", "Pluto", "Guardians" or "Voyager".
};

class TankList final : public Catalogue, public Singleton<TankList> {
public:
    // A copy of the model, with the upgraded look's sprite file when `decoID` asks for it.
    std::optional<TankData> getTankForID(int id, int decoID) const;
    // The lesson's tanks are built from the same record as a match's.
    std::optional<TankData> getTankTutorialID(int id, int decoID) const { return getTankForID(id, decoID); }

    const TankData* getRandomTank() const;
    // The first model whose sprite path contains the name, in whatever case.
    const TankData* getTank(std::string_view tankName) const;

private:
    friend Singleton;

    TankList() : Catalogue("TankList.xml") {}
    void parse(const XmlNode& root) override;

    std::deque<TankData> tanks_;
};

}  // namespace brakkon
