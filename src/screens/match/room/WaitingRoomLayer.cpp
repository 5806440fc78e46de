/*
 * Shows the waiting room and changes it as the scene reports players, the map and the countdown.
 * Both sides start empty, and each arriving player goes through seat(), which picks the side by
 * comparing ids with the local player. users, sides_ and kSides share one index, 0 for the local
 * player and 1 for the opponent. The exit button stays off until roomInfo() has run, and from then
 * on the searching text shows while there is no opponent.
 */
#include "screens/match/room/WaitingRoomLayer.h"

#include <algorithm>

#include "data/MapList.h"
#include "data/MyInfo.h"
#include "data/TipList.h"
#include "engine/Button.h"
#include "engine/SoundManager.h"
#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"
#include "screens/match/room/TipCards.h"

namespace brakkon {
namespace {

constexpr std::size_t kMe = 0;
constexpr std::size_t kOpponent = 1;

struct SideLayout {
    Align align;
    const char* direction;
    Point plate;
    Point mainCard;
    Point supportCard;
};

constexpr std::array<SideLayout, 2> kSides{{{Align::Left, "LEFT", {16, 12}, {10, 82}, {160, 82}},
                                            {Align::Right, "RIGHT", {727, 12}, {644, 82}, {494, 82}}}};

constexpr Point kMap{318, 89};
// From the map's thumbnail.
constexpr Point kMapRace{2, 108};
constexpr Point kMapName{96, 121};

constexpr Point kTip{10, 250};
constexpr Point kTextTipPanel{18, 408};
constexpr Point kTextTip{230, 435};
constexpr Point kNumber{625, 306};
constexpr Point kSearching{625, 366};
constexpr Point kBar{480, 383};
constexpr Point kExitButton{540, 410};

constexpr int kPhotoSize = 55;
constexpr double kLongestCount = 15;
constexpr int kFirstShownCount = 5;

bool isMe(int wid) {
    return wid == MyInfo::getInstance().wid;
}

}  // namespace

WaitingRoomLayer::WaitingRoomLayer() {
    isTopCheck = false;
    add<SpriteElement>({}, "standby_bg");
    for (const std::size_t side : {kMe, kOpponent}) {
        const SideLayout& layout = kSides[side];
        sides_[side] = {add<UserPlate>(layout.plate, layout.align),
                        add<WaitingRoomSlot>(layout.mainCard, layout.direction),
                        add<WaitingRoomSlot>(layout.supportCard, layout.direction)};
    }
    map_ = add<DisplayGroup>(kMap);

    bar_ = add<ProgressBar>(kBar, "loadingbar", "DEFAULT", true);
    bar_->enable = false;
    number_ = add<SpriteElement>(kNumber, "nw_count_num", "");
    number_->visble = false;
    searching_ = add<Label>(kSearching, "대결 상대를 찾고 있습니다", lettering::line(20));
    searching_->visble = false;

    exit_ = add<Button>(kExitButton, "btn_standby_exit");
    exit_->enable = false;
    exit_->touchEnd.connect(this, &WaitingRoomLayer::leave);
    addTip();
    createUI();
}

void WaitingRoomLayer::addTip() {
    const TipList& tips = TipList::getInstance();
    // The card and the line of text are two separate draws. A picture tip comes without the text
    // panel.
    const TipChoice choice = tips.getRandomTip();
    if (choice.kind != TipChoice::Kind::ImageTip) {
        add<SpriteElement>(kTextTipPanel, "textip_bg");
        add<Label>(kTextTip, tips.getRandomTextTip(), lettering::line(16));
    }
    if (choice.kind == TipChoice::Kind::TankTip) add<TankTip>(kTip);
    if (choice.kind == TipChoice::Kind::WeaponTip) add<WeaponTip>(kTip);
    if (choice.kind == TipChoice::Kind::ImageTip) add<ImageTip>(kTip, choice.image);
    add<SpriteElement>(kTip, "txt_tip");
}

void WaitingRoomLayer::roomInfo(const std::vector<std::shared_ptr<UserInfo>>& members) {
    for (const auto& user : members) seat(user);
    searching_->visble = members.size() <= 1;
    exit_->enable = true;
}

void WaitingRoomLayer::addUser(const std::shared_ptr<UserInfo>& user) {
    // The local player is no opponent: going on would turn the searching text off with nobody on
    // the other side.
    if (isMe(user->wid)) return;
    seat(user);
    searching_->visble = false;
}

// The plate gets a plain pointer, and the shared one in users keeps the player alive behind it.
// The picture is made first, so the player already has it when the plate takes over. isViewImage
// matters for the opponent only, as the local player's picture is made in any case.
void WaitingRoomLayer::seat(const std::shared_ptr<UserInfo>& user) {
    const std::size_t side = isMe(user->wid) ? kMe : kOpponent;
    users[side] = user;
    user->loadResource();
    if (user->isViewImage || side == kMe)
        user->webImage = make<WebImage>(user->profile_image_url, kPhotoSize, kPhotoSize);
    sides_[side].plate->setUser(user.get());
    sides_[side].mainCard->setUser(*user);
    sides_[side].supportCard->setUser(*user, true);
}

void WaitingRoomLayer::leaveGameUser(int wid) {
    // Anyone but the local player counts as the opponent. A notice that comes before one was
    // seated does nothing.
    if (isMe(wid) || !users[kOpponent]) return;
    users[kOpponent]->dispose();
    const Side& side = sides_[kOpponent];
    side.plate->setUser(nullptr);
    // With visble off, a card draws its spinner again and does not vanish.
    side.mainCard->visble = false;
    side.supportCard->visble = false;
    searching_->visble = true;
}

// An id of 0 keeps the map that is shown. An id that the list lacks leaves the space empty,
// because the old map is removed before the lookup.
void WaitingRoomLayer::setMap(int mapID) {
    if (mapID == 0) return;
    map_->removeAll();
    const MapData* map = MapList::getInstance().getMapData(mapID);
    if (!map) return;
    map_->add<SpriteElement>({}, "map_s", std::to_string(mapID));
    map_->add<RaceIcon>(kMapRace, map->race);
    map_->add<Label>(kMapName, map->displayName, lettering::line(17));
}

void WaitingRoomLayer::machingCount(int num) {
    // Counts from 5 down to 1 show a figure and play a sound; 0 or 6 hides it.
    number_->visble = num >= 1 && num <= kFirstShownCount;
    if (number_->visble) {
        SoundManager::getInstance().play("/sound/etc/EF_CTime01.mus");
        number_->setLabel("cnum" + std::to_string(num));
    }
    // Empty at 15 or more and full at 0: a count of 12 gives 0.2, and one of 3 gives 0.8.
    // kLongestCount is a double, which keeps the division from being cut to a whole number.
    bar_->value = std::clamp((kLongestCount - num) / kLongestCount, 0.0, 1.0);
}

void WaitingRoomLayer::leave() {
    // Off before the request, so that one visit does not send it twice. The layer only asks to
    // leave and does not close itself.
    exit_->enable = false;
    // The match is loading already.
    if (sv.isLoading) return;
    SoundManager::getInstance().play(SoundManager::kButtonSound);
    MyInfo& me = MyInfo::getInstance();
    me.friendwid = 0;
    me.subtankid = 0;
    CommunicationManager::getInstance().send(pkOP_GAME_LEAVE_REQ());
}

}  // namespace brakkon
