/*
 * Shows who is challenging, with two buttons and a countdown, and reports the outcome through
 * YESORNO. Running out of time emits the same false as the decline button, so the owner needs no
 * separate case; FriendMatch disposes the form when it hears either.
 */
#include "screens/lobby/main/friends/ReqForm.h"

#include "panels/Lettering.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/SteadyElement.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Point kCountdown{54, 63};
constexpr Point kName{228, 24};
constexpr Point kMessage{228, 50};
constexpr Point kAccept{116, 66};
constexpr Point kDecline{232, 66};
constexpr Point kCaption{54, 24};

}  // namespace

// The members are built in the order of their declaration, which adds the background to the layer
// before the dial.
ReqForm::ReqForm(const std::string& challenger)
    : background_(add<SteadyElement>({}, "popup_greq")), countdown_(*this, kCountdown) {
    loadDirectly({"/ui/main/popup_greq.spr"});
    add<Label>(kName, challenger + "님이", line(24, Align::Center, kYellow));
    add<Label>(kMessage, "대전 신청을 하였습니다.", line(20));
    addAnswer(kAccept, "수락", true);
    addAnswer(kDecline, "거절", false);
    platform().loop().every(1s, {this, &ReqForm::onTick});
}

void ReqForm::addAnswer(Point position, const char* caption, bool isAccept) {
    const auto button = add<UIElement>(position, "btn_gray_s", "DEFAULT", isAccept ? "1" : "0");
    button->touchEnd.connect(this, [this, isAccept] { YESORNO.emit(isAccept); });
    addOn<Label>(button, kCaption, caption, line(24));
}

void ReqForm::onTick() {
    // The ticks show 15 down to 0, and the seventeenth, with count_ at -1, declines.
    if (count_ < 0) return YESORNO.emit(false);
    countdown_.show(count_--);
}

}  // namespace brakkon
