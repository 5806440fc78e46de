// A friend's challenge, over the match buttons. The page stays usable, and the form declines by itself when
// its count has run out.
#pragma once

#include <string>

#include "screens/lobby/main/friends/Countdown.h"

namespace brakkon {

class ReqForm final : public UILayer_Bytolbar {
public:
    explicit ReqForm(const std::string& challenger);

    // Whether the challenge is accepted.
    Signal<bool> YESORNO;

private:
    void addAnswer(Point position, const char* caption, bool isAccept);
    void onTick();

    Ref<UIElement> background_;
    Countdown countdown_;
    int count_ = Countdown::kStart;
};

}  // namespace brakkon
