// The choice of the next match's support tank: the default one, another of the player's own, or a friend's.
// A tank that is resting can be had at once for a fee.
#pragma once

#include <memory>
#include <vector>

#include "screens/lobby/common/ScrollList.h"

namespace brakkon {

class JsonValue;
class SubTankListItem;
class TankBox;
struct WebFriendData;

inline constexpr int kDefaultSupportLevel = 10;

class SubTankList final : public ScrollList {
public:
    // Fetches its rows. The choice is shown on that card.
    explicit SubTankList(WeakRef<TankBox> card);
    ~SubTankList() override;

    void draw();
    // Also redraws the top bar.
    void update();

private:
    using Record = std::shared_ptr<const WebFriendData>;

    void onFriends();
    void onTanks();
    void select(const SubTankListItem& row);
    void offerReuse(const Record& record);
    void payFee(const Record& record);
    void onFeeAnswered(const WebFriendData& record, const JsonValue& answer);

    WeakRef<TankBox> card_;
    std::vector<Ref<SubTankListItem>> rows_;
};

}  // namespace brakkon
