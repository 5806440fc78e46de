/*
 * Takes a gift from the touch on a row's button to its outcome. touch picks the reaction to the
 * button's state; sending and the player's own switch go through a question, a web request and its
 * answer. Rows are told of a new state through changed, by member id, so it does not matter which
 * row shows the friend by then. A gift to an idle friend is followed by a second request, whose
 * answer brings the coins and perhaps the stamp board.
 */
#include "screens/lobby/main/friends/EnergyGifts.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "data/OptionInfo.h"
#include "messenger/KakaoInterface.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/main/friends/BulletPage.h"
#include "screens/lobby/main/lists/PlayerRow.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// Of the service's errors, these two also change the button; others just show their text.
constexpr int kAlreadySent = 5103;
constexpr int kGiftsRefused = 5104;

}  // namespace

GiftState EnergyGifts::stateOf(const WebFriendData& person) {
    // The player's own row is settled first, as its button is a switch and not a gift.
    if (isLocalPlayer(person.Wid)) return person.GiftDeny == 0 ? GiftState::Accepting : GiftState::Denying;
    // Refusal is tested before the waiting time, so a friend who refuses shows as Refused even
    // while the next gift is still some time off.
    if (person.GiftDeny != 0 || webInfo().isMessage_block(person.KakaoId)) return GiftState::Refused;
    return person.NextSendPresent() == 0 ? GiftState::Send : GiftState::Sent;
}

bool EnergyGifts::hasRested(const WebFriendData& person) {
    return person.FriendRankPoint == 0 && person.FriendRankPoint_old == 0 &&
           OptionInfo::getInstance().sendedBulletCount <= BulletPage::kMilestones.back();
}

// The player may have rested too, but cannot be sent a gift, so the own row is left out here and
// keeps its points on show.
bool EnergyGifts::isIdle(const WebFriendData& person) {
    return hasRested(person) && !isLocalPlayer(person.Wid);
}

void EnergyGifts::touch(const Friend& person, GiftState state) {
    switch (state) {
        case GiftState::Send:
            return ask("\n" + person->UserNick20() +
                           "님에게\n탄 1개를 보냅니다.\n\n카카오톡으로 메세지를 보내시겠습니까?",
                       {this, [this, person] { send(person); }});
        case GiftState::Sent:
            return tellCooldown(*person);
        case GiftState::Refused:
            MsgBox::open(host_.page(), person->UserNick20() + " 님께서는\n탄 수신 거부 상태 입니다.");
            return;
        case GiftState::Accepting:
            return ask("탄 수신을 거부 하시겠습니까?", {this, [this, person] { setDenial(person, true); }});
        case GiftState::Denying:
            return ask("탄 수신을 승낙 하시겠습니까?", {this, [this, person] { setDenial(person, false); }});
    }
}

void EnergyGifts::ask(const std::string& question, Callback<> onConfirmed) {
    const auto onAnswer = [onConfirmed](unsigned flag) {
        if (flag == MsgBox::OK) onConfirmed();
    };
    MsgBox::open(host_.page(), question, MsgBox::OK | MsgBox::CANCEL, {this, onAnswer});
}

void EnergyGifts::send(const Friend& person) {
    // A second confirmation while a gift is under way is dropped, so there is one handler and one
    // request at a time.
    if (web().isPending(Web::SENDGIFT)) return;
    web().addHandlerOnce(Web::SENDGIFT, this,
                         [this, person](const JsonValue& answer) { onSent(*person, answer); });
    web().req_SENDGIFT(person->Wid);
}

void EnergyGifts::onSent(WebFriendData& person, const JsonValue& answer) {
    if (isSuccess(answer)) return deliver(person);
    // The button changes once the box is closed. By then the reference to the person may no longer
    // hold, so the id and the answer are captured by value.
    const auto onClosed = [this, wid = person.Wid, answer] {
        if (hasCode(answer, kGiftsRefused)) changed.emit(wid, GiftState::Refused);
        if (hasCode(answer, kAlreadySent)) changed.emit(wid, GiftState::Sent);
    };
    MsgBox::open(host_.page(), errorText(answer), MsgBox::OK, {this, onClosed});
}

void EnergyGifts::deliver(WebFriendData& person) {
    // isIdle below depends on sendedBulletCount, so the options are restored before it chooses the
    // message.
    OptionInfo::getInstance().restoreData();
    MsgBox::open(host_.page(), person.UserNick20() + "님에게 탄1개를\n보냈습니다.");
    const std::string& message = isIdle(person) ? web().BULLETMESSAGE2 : web().BULLETMESSAGE;
    ki().sendMessage(person.KakaoId, replaceAll(message, "[sname]", webInfo().profile().UserNick20()));
    person.init_NextSendPresent();
    changed.emit(person.Wid, GiftState::Sent);
    web().Log().PRESENT_ENERGY();

    // Only a gift to an idle friend joins the event; for others the delivery ends here.
    if (!isIdle(person)) return;
    web().addHandlerOnce(Web::MAINTENANCEEVENTJOIN, this, &EnergyGifts::onEventJoined);
    web().req_MAINTENANCEEVENTJOIN(person.Wid);
}

void EnergyGifts::onEventJoined(const JsonValue& answer) {
    if (!isSuccess(answer)) {
        MsgBox::open(host_.page(), errorText(answer));
        return;
    }
    // The new balance goes into the profile before the top bar is updated.
    if (const auto profile = webInfo().webGameUserData) profile->GameMoney = answer["GameMoney"].toInt();
    if (TopPage* bar = LobbyPage::topPageOf(host_)) bar->update();

    const int count = answer["SendCount"].toInt();
    // The board opens on an exact milestone: a SendCount of 10 goes on to store the count and show
    // it, one of 11 returns here.
    if (std::ranges::count(BulletPage::kMilestones, count) == 0) return;
    OptionInfo::getInstance().sendedBulletCount = count;
    // BulletPage restores the options as it is built, so the count has to be saved before the page
    // is made.
    OptionInfo::getInstance().saveData();
    host_.page().addChild(make<BulletPage>());
}

void EnergyGifts::tellCooldown(const WebFriendData& person) {
    // Without a time, or once it has run out, there is nothing to tell and no box opens.
    if (!person.NextSendPresent_Time || person.NextSendPresent_Time->remainRealTime() <= 0) return;
    const auto [h, m, s] = person.NextSendPresent_Time->now();
    MsgBox::open(host_.page(), fmt::format("{}:{}:{} 초후 탄을 다시\n보낼 수 있습니다", h, m, s));
}

void EnergyGifts::setDenial(const Friend& own, bool isDenying) {
    if (web().isPending(Web::SETGIFTDENY)) return;
    web().addHandlerOnce(Web::SETGIFTDENY, this, [this, own, isDenying](const JsonValue& answer) {
        if (!isSuccess(answer)) return;
        // The switch moves only after the service has agreed. The touched record and the stored
        // one may be different objects by now, so both are set, and stateOf then derives the
        // button from the new value.
        own->GiftDeny = isDenying;
        if (const auto stored = webInfo().getFriendData(own->Wid)) stored->GiftDeny = isDenying;
        changed.emit(own->Wid, stateOf(*own));
        if (isDenying) web().Log().PRESENT_DENY();
    });
    web().req_SETGIFTDENY(isDenying);
}

}  // namespace brakkon
