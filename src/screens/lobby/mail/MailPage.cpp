/*
 * Lets the player accept gifts and keeps the list in step with the store. One gift or all of them
 * go through the same accept(), which differs only in the number sent and the text shown
 * afterwards. On success onAccepted takes the gifts out of the store first, then redraws the list
 * from it and reports.
 */
#include "screens/lobby/mail/MailPage.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/LobbyPage.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// In place of a gift's number.
constexpr int kAllGifts = 0;

constexpr Point kAcceptAllButton{367, 400};
constexpr Point kAcceptAllCaption{54, 24};

}  // namespace

MailPage::MailPage() : ListPopup(MailList::kPosition, "mail", "메일함") {
    webInfo().isMailAlert = true;
    closeButton->soundEnable = false;
    const auto button = addButton(kAcceptAllButton, "btn_gray_s", {this, &MailPage::acceptAll});
    addOn<Label>(button, kAcceptAllCaption, "전체받기", lettering::line(21));

    mailList = make<MailList>();
    addChild(mailList);
    mailList->ACCEPT_GIFT.connect(this, &MailPage::acceptOne);
    mailList->draw();
}

void MailPage::acceptOne(const WebGiftData& gift) {
    accept(gift.Seq, gift.SenderNick + "님이\n보낸 탄을 획득하였습니다.");
}

void MailPage::acceptAll() {
    if (!webInfo().vecWebGiftData.empty()) accept(kAllGifts, "탄을 획득하였습니다.");
}

void MailPage::accept(int seq, const std::string& successText) {
    // While an answer is awaited a further touch is dropped, so that two acceptances never wait on
    // the same answer.
    if (web().isPending(Web::ACCEPTGIFT)) return;
    // The number and the text are captured by value, since they must last until the answer comes.
    web().addHandlerOnce(Web::ACCEPTGIFT, this, [this, seq, successText](const JsonValue& answer) {
        if (isSuccess(answer)) onAccepted(seq, successText);
    });
    // The bar listens for itself, so that it shows the energy even when the mailbox has been closed
    // meanwhile.
    if (TopPage* bar = LobbyPage::topPageOf(*this)) {
        web().addHandlerOnce(Web::ACCEPTGIFT, bar, [bar](const JsonValue& answer) {
            if (isSuccess(answer)) bar->request_ENERGYINFO();
        });
    }
    web().req_ACCEPTGIFT(seq);
}

void MailPage::onAccepted(int seq, const std::string& successText) {
    RecordList<WebGiftData>& gifts = webInfo().vecWebGiftData;
    // For one gift, say 7 among 5, 7 and 9, this keeps 5 and 9. For kAllGifts the first test fails
    // for each gift, and the list ends up empty.
    gifts = gifts.filter([seq](const WebGiftData& gift) { return seq != kAllGifts && gift.Seq != seq; });
    mailList->drawList();
    MsgBox::open(*this, successText);
}

void MailPage::close() {
    if (TopPage* bar = LobbyPage::topPageOf(*this)) bar->update();
    ListPopup::close();
}

}  // namespace brakkon
