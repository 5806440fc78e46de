/*
 * Draws the mailbox from the gifts in the store. draw() asks the web service for them and
 * drawList() runs on the answer, but drawList() can also be called alone after the store has
 * changed. A touched button travels up as a signal: the row's carries nothing, and the list's adds
 * the gift.
 */
#include "screens/lobby/mail/MailList.h"

#include "base/Text.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr ScrollList::Frame kFrame{
    .position = MailList::kPosition, .clip = {0, 88, 410, 304}, .dragThreshold = 3};
constexpr Point kNotice{62, 40};

constexpr std::size_t kNicknameLength = 8;
constexpr Point kPhoto{12, 7};
constexpr Point kNickname{80, 22};
constexpr Point kMessage{80, 49};
constexpr Point kAcceptButton{292, 9};

}  // namespace

MailListItem::MailListItem(const WebGiftData& data) {
    loadDirectly({"/ui/popup/btn_accept.spr"});
    addPhotoFrame(kPhoto);
    showPhoto(data.SenderImgUrl());
    add<Label>(kNickname, firstCharacters(data.SenderNick, kNicknameLength),
               lettering::gothic(lettering::line(21, Align::Left, lettering::kYellow)));
    add<Label>(kMessage, "님이 탄을 보냈습니다.", lettering::line(18, Align::Left));
    addButton(kAcceptButton, "btn_accept", {this, [this] { ACCEPT_GIFT.emit(); }});
}

MailList::MailList() : ScrollList(kFrame) {
    loadDirectly({"/ui/popup/empty_mail.spr"});
    notice_ = add<SpriteElement>(kNotice, "empty_mail");
    // Stays hidden until drawList() knows that there are no gifts, so an open request does not
    // look like an empty mailbox.
    notice_->visble = false;
}

void MailList::draw() {
    web().addHandlerOnce(Web::GIFTLIST, this, &MailList::drawList);
    web().req_GIFTLIST();
}

void MailList::drawList() {
    const RecordList<WebGiftData>& gifts = webInfo().vecWebGiftData;
    reset(gifts.size());
    notice_->visble = gifts.empty();
    for (int index = 0; const auto& gift : gifts) {
        // Counted afresh on each drawing, so the positions have no gaps after a gift has gone.
        gift->listIdx = index++;
        const auto row = make<MailListItem>(*gift);
        // Captures the gift's pointer by value, as the loop's reference is gone by the time of a
        // touch.
        row->ACCEPT_GIFT.connect(this, [this, gift] { ACCEPT_GIFT.emit(*gift); });
        addRow(gift->listIdx, row);
    }
}

}  // namespace brakkon
