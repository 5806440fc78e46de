// The players' names with the coins that they have won, and the coins on their way there.
#pragma once

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class CoinCounter : public DisplayGroup {
public:
    // The player's stands on the left, the opponent's on the right.
    CoinCounter(std::string_view nickname, bool isMine);

    void setCoin(int gained);
    // Where coins fly to.
    Point destination() const;

private:
    bool isMine_;
    int total_ = 0;
    Ref<Label> name_;
    Ref<SpriteElement> icon_;
    Ref<Label> count_;
};

// Jumps out of a tank that has been hit, waits for its turn, and flies into a counter.
class CoinSprite : public SpriteElement {
public:
    // `place` is its place among the coins of one award.
    CoinSprite(CoinCounter& counter, std::size_t grade, Point from, int place);

    void render(VexelView& view) override;

private:
    void flyHome(double delay);

    const Ref<CoinCounter> counter_;
    int worth_;
    Point point_;
};

}  // namespace brakkon
