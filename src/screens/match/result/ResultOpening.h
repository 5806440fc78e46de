// The result screen's opening: the win or lose stamp with its ring and stars, the flying coins, and then a
// stamp for each brakk point.
#pragma once

#include <array>
#include <cstddef>

#include "base/Signal.h"
#include "screens/match/result/CoinLayer.h"

namespace brakkon {

struct ResultInfo;

class ResultOpening final : public DisplayGroup {
public:
    static constexpr const char* kStarSound = "/sound/etc/starStuck.mus";
    static constexpr const char* kFanfare = "/sound/etc/finishWin.mus";
    static constexpr std::array kSounds{kStarSound, CoinLayer::kSound, kFanfare};

    // It starts at once.
    explicit ResultOpening(const ResultInfo& ri);

    // The last stamp has landed. Stars and coins may still be flying.
    Signal<> finished;

private:
    struct Drop {
        double delay;
        double seconds;
        double startAlpha;
    };

    void playRing();
    // Plays the next brakk stamp, or finishes.
    void brakkPlay();
    // Lets the stamp fall onto its place, and then goes on to the next.
    void drop(SpriteElement& stamp, const Drop& plan);

    // No more than there are places for.
    std::size_t brakkPoint_;
    std::size_t brakkCount_ = 0;
};

}  // namespace brakkon
