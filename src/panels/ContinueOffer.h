// The popup that offers to start the win streak at 3, 5, 10 or 20. It only reports the player's choice: the
// result screen and the versus page each buy it, and close the popup, in their own way.
#pragma once

#include <array>
#include <vector>

#include "engine/DisplayGroup.h"
#include "panels/StreakGoods.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

// The discount in percent that each offer advertises.
using SaleBadges = std::array<int, kContinueGoods.size()>;

class ContinueLayer final : public DisplayGroup {
public:
    explicit ContinueLayer(const SaleBadges& badges);
};

class ContinueOffer : public UILayer_Bytolbar {
public:
    // The levels up to the streak that the player holds are not for sale.
    ContinueOffer(const SaleBadges& badges, int heldStreak);

    // After a choice neither the offers nor the close button react any more.
    Signal<const StreakGoods&> chosen;
    Signal<> closeTouched;

protected:
    // The background, from which everything is placed.
    const Ref<ContinueLayer>& frame() const { return frame_; }

private:
    void addOffer(Point position, const StreakGoods& goods, bool isHeld);
    void choose(const StreakGoods& goods);

    Ref<ContinueLayer> frame_;
    std::vector<Ref<UIElement>> buttons_;
};

}  // namespace brakkon
