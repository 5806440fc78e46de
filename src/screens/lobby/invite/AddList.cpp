/*
 * Shows the friends who can be invited while keeping row objects for just a stretch of the list.
 * draw() asks for the list, the answer makes the first rows, each move adds those now near the
 * window, and the end of a drag disposes of those far from it. rows_ finds a row by its position,
 * which the friend's record also carries as listIdx.
 */
#include "screens/lobby/invite/AddList.h"

#include "base/Numbers.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr ScrollList::Frame kFrame{.position = AddList::kPosition, .clip = {0, 88, 410, 365}};
constexpr Point kNotice{202, 170};
constexpr int kFirstRows = 10;
// Counted from the row at the top of the window.
constexpr int kRowsAbove = 4;
constexpr int kRowsBelow = 9;

constexpr Point kPhoto{12, 7};
constexpr Point kNickname{78, 35};
// Up to the button.
constexpr double kNicknameRoom = 210;
constexpr Point kInviteButton{297, 9};

}  // namespace

AddListItem::AddListItem(const InviteCandidate& data) {
    loadDirectly({"/ui/main/btn_F_invite.spr"});
    addPhotoFrame(kPhoto);
    showPhoto(data.profile_image_url);
    const auto nickname =
        fitted(data.nickname, lettering::gothic(lettering::line(25, Align::Left)), kNicknameRoom);
    nickname->moveTo(kNickname);
    addChild(nickname);
    ueinvite = add<UIElement>(kInviteButton, "btn_F_invite");
    ueinvite->soundType = SoundType::Button;
    if (data.isInvited) showAsInvited();
}

void AddListItem::showAsInvited() {
    ueinvite->enable = false;
    ueinvite->setLabel("OFF");
}

AddList::AddList() : ScrollList(kFrame) {
    // A long drag would otherwise run into rows that are not there yet.
    moved.connect(this, [this] {
        const auto [first, end] = nearRows();
        addRows(first, end);
    });
}

void AddList::draw() {
    web().addHandlerOnce(Web::INVITELIST, this, &AddList::onInviteList);
    web().req_INVITELIST();
}

void AddList::onInviteList() {
    friends_ = webInfo().getKFrndForInvite();
    // A list that does not exist leaves the window as it is; one that exists but is empty gets the
    // notice.
    if (!friends_.exists()) return;
    if (friends_.empty()) {
        add<Label>(kNotice, "초대할 친구가 없습니다.", lettering::gothic(lettering::line(21)));
        return;
    }
    reset(friends_.size());
    addRows(0, kFirstRows);
    drawn.emit();
}

std::pair<int, int> AddList::nearRows() const {
    const int top = toInt32(scrolled() / ROW_HEIGHT);
    // With row 20 at the top this gives 16 and 29, so rows 16 to 28. The end may lie past the last
    // friend, as addRows skips positions without a record.
    return {std::max(0, top - kRowsAbove), top + kRowsBelow};
}

void AddList::addRows(int first, int end) {
    for (int index = first; index < end; ++index) {
        const auto guest = friends_[index];
        if (!guest || rows_.contains(index)) continue;
        guest->listIdx = index;
        const auto row = rows_[index] = make<AddListItem>(*guest);
        row->ueinvite->touchEnd.connect(this, [this, guest] { inviteTouched.emit(guest); });
        addRow(index, row);
    }
}

void AddList::stopDrag() {
    ScrollList::stopDrag();
    const auto [first, end] = nearRows();
    for (const auto& [index, row] : rows_) {
        if (index < first || index >= end) row->dispose();
    }
    // Erased in a second pass, because erasing inside the loop would invalidate its iterator. A
    // disposed row left in the map would also keep addRows from making it again.
    std::erase_if(rows_, [](const auto& entry) { return entry.second->isDisposed(); });
}

void AddList::markInvited(InviteCandidate& guest) {
    // The record is marked even when its row does not exist at the moment: the row's constructor
    // reads the mark when it is made later.
    guest.isInvited = true;
    if (const auto row = rows_.find(guest.listIdx); row != rows_.end()) row->second->showAsInvited();
}

}  // namespace brakkon
