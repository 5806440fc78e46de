// The catalogue of tank descriptions, which the lobby and the waiting room show.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "data/Catalogue.h"
#include "data/TankInfoData.h"

namespace brakkon {

class TankInfoList final : public Catalogue, public Singleton<TankInfoList> {
public:
    static constexpr int kNothingToUnlock = 999999;

    TankInfoData* getTankInfoData(int seq);
    // In file order. Races are written in lower case.
    std::vector<TankInfoData*> getTankDataByTribe(std::string_view tribe);
    std::vector<TankInfoData*> getTankforTribe(std::string_view tribe) { return getTankDataByTribe(tribe); }
    const TankInfoData* getRandomTankInfoData() const;
    const std::deque<TankInfoData>& getTankInfoList() const { return tanks_; }

    // Deals a shuffled deck of the tanks, unless some of the last one are left.
    void setShuffle();
    // The deck's next tank; null when it is used up. A tank with the weapon "Ticker" is given every time.
    const TankInfoData* getShuffle();

    // The wins at which the race's next tank unlocks.
    int getUnlockCount(std::string_view tribe, int wins) const;

private:
    friend Singleton;

    TankInfoList() : Catalogue("TankInfo.xml") {}
    void parse(const XmlNode& root) override;

    std::deque<TankInfoData> tanks_;
    std::deque<const TankInfoData*> shuffled_;
};

}  // namespace brakkon
