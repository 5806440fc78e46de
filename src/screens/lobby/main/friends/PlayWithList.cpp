/*
 * Gives each friend's row a button to challenge or to invite, chosen anew whenever the row is
 * bound. A challenge begins with a position request to the game server, and FriendMatch takes up
 * its answer. An invitation is a messenger message, sent after the player confirms it and limited
 * in how often it may go to the same friend.
 */
#include "screens/lobby/main/friends/PlayWithList.h"

#include "messenger/KakaoInterface.h"
#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Refusal.h"
#include "screens/lobby/common/Sprites.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

void sendInvitation(const WebFriendData& guest) {
    ki().sendMessage(guest.KakaoId,
                     "한판 어때?" + webInfo().profile()._UserNick + "님이 함께 게임 즐기기를 원하십니다.");
    web().Log().INVITE_FRD_PLAY(guest.Wid);
    // Starts the wait that canInvite checks; a cancelled question never gets here and so costs the
    // player nothing.
    webInfo().setInviteRestrictTime(guest.Wid);
}

}  // namespace

Ref<FriendRow> PlayWithList::makeRow(const FriendRow::Record& record) {
    return make<PlayWithListItem>(record);
}

PlayWithListItem::PlayWithListItem(Record record)
    : FriendRow(std::move(record), {.nickname = {174, 20},
                                    .nicknameRoom = 160,
                                    .level = {114, 20},
                                    .race = {114, 38},
                                    .tankNameRoom = 92}) {
    loadDirectly({"/ui/main/btn_fight.spr", "/ui/main/btn_invite.spr"});
    lbMultiplier = add<Label>(kPoints, std::to_string(data->FriendRankPoint),
                              lettering::line(34, Align::Right, lettering::kYellow));
    drawButton();
}

void PlayWithListItem::update(Record record) {
    FriendRow::update(std::move(record));
    showLevel(data->TankLv());
    lbMultiplier->setText(std::to_string(data->FriendRankPoint));
    drawButton();
}

void PlayWithListItem::drawButton() {
    // The member is cleared as the old button goes, so the own row, which returns next, is not
    // left pointing at it.
    disposeAt(std::exchange(button_, nullptr));
    if (isLocalPlayer(data->Wid)) return;

    const bool isBlocking = webInfo().isMessage_block(data->KakaoId);
    // A challenge needs a friend who is not blocked, has a channel and has GamePlay at 1. With a
    // ChannelId of 0 the row falls through to the invitation.
    if (!isBlocking && data->ChannelId != 0 && data->GamePlay == 1) {
        button_ = addButton(kButton, "btn_fight", {this, &PlayWithListItem::challenge});
        return;
    }
    button_ = addButton(kButton, "btn_invite", {this, &PlayWithListItem::invite});
    // A blocked friend still gets the invite button, but disabled and with its OFF label.
    button_->enable = !isBlocking;
    if (isBlocking) button_->setLabel("OFF");
}

void PlayWithListItem::challenge() {
    // Checked before anything is sent: without energy the player is offered a charge and the
    // friend hears nothing.
    if (webInfo().profile().HasEnergy <= 0) {
        return offerCharge(
            page(),
            "탄 부족! 친구와의 대전 요청을 하실수 없습니다.\n탄은 구매/선물을 통해 추가 획득 할 수 있습니다.",
            WebInfo::ChargePage_Energye_CD);
    }
    CommunicationManager::getInstance().send(pkOP_FRIEND_POS_REQ(data->Wid));
    web().Log().REQ_FRD_PLAY(data->Wid);
}

void PlayWithListItem::invite() {
    if (!webInfo().canInvite(data->Wid)) {
        MsgBox::open(page(), "대전 초대 메시지는\n10분에 한번 보내기가 가능합니다.");
        return;
    }
    // The row may show another friend, or be gone, by the time that the box is answered.
    const auto onAnswer = [guest = data](unsigned flag) {
        if (flag == MsgBox::OK) sendInvitation(*guest);
    };
    // The page, not the row, owns the callback, so the answer still counts after the row has gone.
    MsgBox::open(page(), data->UserNick20() + "님에게\n카카오톡으로 초대 메세지를 보내시겠습니까?",
                 MsgBox::OK | MsgBox::CANCEL, {&page(), onAnswer});
}

}  // namespace brakkon
