/*
 * Takes one invitation at a time through two services. confirm asks the player, invite has the web
 * service record it, onRecorded hands the message to the messenger, and onMessengerStatus marks
 * the row and tells the player, whose OK then brings the rewards and the energy up to date. guest_
 * is set from the request until either service has refused or the messenger has answered, and
 * meanwhile confirm ignores touches.
 */
#include "screens/lobby/invite/AddPage.h"

#include "base/Text.h"
#include "messenger/KakaoInterface.h"
#include "screens/lobby/common/Badge.h"
#include "screens/lobby/common/LobbyPage.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kRewardPanel{12, 16};
constexpr int kRewardSkin = 1013;

// The messenger's answers.
constexpr int kSent = 0;
constexpr int kBlocked = -16;
constexpr int kLimited = -500;

std::string refusalText(const JsonValue& answer) {
    if (answer["status"].isCode(kBlocked)) return "친구 초대를 차단한 유저입니다.";
    if (answer["status"].isCode(kLimited)) return "친구 초대가 제한된 유저입니다.";
    // Other codes have no text of their own here, so the messenger's message is shown as it came.
    return answer["message"].toText();
}

}  // namespace

AddPage::AddPage() : ListPopup(AddList::kPosition, "friend", "친구초대"), list_(make<AddList>()) {
    // Asked for on opening, ahead of any invitation made here, because presentValue is to tell
    // whether the skin was there beforehand.
    web().addHandlerOnce(Web::INVENTORYINFO, this, &AddPage::onInventory);
    web().req_INVENTORYINFO();
    if (badge::hasInvitationRewards()) rewards_ = add<InviteRewards>(kRewardPanel);

    addChild(list_);
    list_->drawn.connect(this, &AddPage::updateEvent);
    list_->inviteTouched.connect(this, &AddPage::confirm);
    // Comes after both connections, so that the list's signals find their listeners.
    list_->draw();
}

void AddPage::onInventory() {
    const auto skin = webInfo().getInvenData(kRewardSkin);
    presentValue = skin ? skin->InvenSeq : 0;
}

void AddPage::updateEvent() {
    const int count = webInfo().inviteCount;
    if (count == kUnset || !rewards_ || !badge::hasInvitationRewards()) return;
    rewards_->show(count);
    const std::string text = InviteRewards::takeAnnouncement(count, presentValue != 0);
    if (text.empty()) return;
    MsgBox::Completion refresh;
    // On a page that is not a LobbyPage, the text is still shown, but nothing follows the OK.
    if (auto* host = dynamic_cast<LobbyPage*>(&page())) refresh = {host, &LobbyPage::onInvitationReward};
    MsgBox::open(page(), text, MsgBox::OK, refresh);
}

void AddPage::confirm(const std::shared_ptr<InviteCandidate>& guest) {
    if (guest_ || guest->nickname.empty()) return;
    const auto onAnswer = [this, guest](unsigned flag) {
        if (flag == MsgBox::OK) invite(guest);
    };
    MsgBox::open(*this, guest->nickname + "님에게\n초대메시지를 카카오톡으로 보내시겠습니까?",
                 MsgBox::OK | MsgBox::CANCEL, {this, onAnswer});
}

void AddPage::invite(const std::shared_ptr<InviteCandidate>& guest) {
    // One that an earlier page has left behind.
    if (web().isPending(Web::INVITE)) return;
    // Set before the request, since onRecorded takes the receiver from here.
    guest_ = guest;
    web().addHandlerOnce(Web::INVITE, this, &AddPage::onRecorded);
    web().req_INVITE(guest->user_id);
}

void AddPage::onRecorded(const JsonValue& answer) {
    if (!isSuccess(answer)) {
        guest_ = nullptr;
        MsgBox::open(*this, errorText(answer));
        return;
    }
    ki().status.connect(this, &AddPage::onMessengerStatus);
    ki().sendMessage(guest_->user_id,
                     replaceAll(web().INVITEMESSAGE, "[sname]", webInfo().profile().UserNick20()));
}

void AddPage::onMessengerStatus(const StatusEvent& event) {
    // The signal also carries other events of the messenger; those must not end the wait.
    if (event.level != KakaoEvent::SEND_MESSAGE) return;
    // Each invitation connects anew in onRecorded, so this one has to let go.
    ki().status.disconnect(this);
    // Frees the page for the next invitation whatever the answer says, while the local pointer
    // still holds the friend for the lines below.
    const auto guest = std::exchange(guest_, nullptr);
    const JsonValue answer = JsonValue::parse(event.code);
    if (!answer["status"].isCode(kSent)) {
        MsgBox::open(*this, refusalText(answer));
        return;
    }
    list_->markInvited(*guest);
    MsgBox::open(*this,
                 guest->nickname + "님을\n성공적으로 초대 했습니다.\n보상으로 한 개의 탄을 획득하였습니다.",
                 MsgBox::OK, {this, &AddPage::onSuccessRead});
}

void AddPage::onSuccessRead(unsigned flag) {
    TopPage* bar = LobbyPage::topPageOf(*this);
    if (flag != MsgBox::OK || !bar) return;
    updateEvent();
    bar->request_ENERGYINFO();
}

}  // namespace brakkon
