/*
 * Draws the ranking's rows: points and league shield for an active friend, a resting note and a
 * coin icon for an idle one. A row starts without a gift button and gets it from update or from a
 * change that EnergyGifts announces. Touches go to the shared EnergyGifts, whose signal comes back
 * to the rows.
 */
#include "screens/lobby/main/friends/FriendsList.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Point kLeagueMark{110, 3};
constexpr Point kGiftSlot{335, 3};
constexpr Point kIdleText{146, 51};
constexpr Point kIdleIcon{240, 37};

// By GiftState.
constexpr struct {
    // The enum's value is the index, so the order here has to match it: Denying is 4 and gives
    // btn_gift_option with the label OFF.
    const char* sprite;
    const char* label;
} kGiftButtons[] = {
    {"btn_gift_send", "DEFAULT"}, {"btn_gift_sent", "DEFAULT"}, {"btn_gift_refusal", "DEFAULT"},
    {"btn_gift_option", "ON"},    {"btn_gift_option", "OFF"},
};

}  // namespace

Ref<FriendRow> FriendsList::makeRow(const FriendRow::Record& record) {
    return make<FriendsListItem>(record, gifts_);
}

void FriendsList::update() {
    FriendRoster::update();
    // Sorting may have moved the player to another place, so the own row is looked up again after
    // the rows are bound.
    bringOwnRowIntoView();
}

FriendsListItem::FriendsListItem(Record record, Ref<EnergyGifts> gifts)
    : FriendRow(std::move(record),
                {.nickname = {146, 20}, .nicknameRoom = 184, .race = {114, 38}, .tankNameRoom = 92}),
      gifts_(std::move(gifts)) {
    loadDirectly({"/ui/main/gift_slot_bg.spr", "/ui/main/btn_gift_send.spr", "/ui/main/btn_gift_sent.spr",
                  "/ui/main/btn_gift_refusal.spr", "/ui/main/btn_gift_option.spr",
                  "/ui/league/league_icon_100coin.spr", "/ui/league/league_icon_league_S.spr"});
    showAsOwn(isLocalPlayer(data->Wid));
    iconLeagueSP = add<SpriteElement>(kLeagueMark, "league_icon_league_S");
    // hasRested rather than isIdle, so the player's own row also takes the smaller lettering when
    // it has no points.
    const LabelStyle points = line(EnergyGifts::hasRested(*data) ? 21 : 34, Align::Right, kYellow);
    lbMultiplier = add<Label>(kPoints, "", EnergyGifts::hasRested(*data) ? gothic(points) : points);
    add<SpriteElement>(kGiftSlot, "gift_slot_bg");
    maintenanceIcon = add<SpriteElement>(kIdleIcon, "league_icon_100coin");
    maintenanceText = add<Label>(kIdleText, "정비중", gothic(line(18, Align::Left, kCyan)));
    drawPoints();
    gifts_->changed.connect(this, &FriendsListItem::onGiftChanged);
}

void FriendsListItem::update(Record record) {
    FriendRow::update(std::move(record));
    // While the time of the next gift is unset the state cannot be told, so no button is drawn. It
    // comes before drawPoints, which reads the giftState_ set here.
    if (data->NextSendPresent() != kUnset) showGiftButton(EnergyGifts::stateOf(*data));
    drawPoints();
}

void FriendsListItem::drawPoints() {
    const bool isIdle = EnergyGifts::isIdle(*data);
    lbMultiplier->setText(isIdle ? "" : std::to_string(data->FriendRankPoint));
    maintenanceText->visble = isIdle;
    // The coin marks a reward still to be had, so it goes once the gift is sent, while the resting
    // note stays.
    maintenanceIcon->visble = isIdle && giftState_ != GiftState::Sent;
    iconLeagueSP->setLabel(shieldLabel(data->LeagueType));
    iconLeagueSP->visble = !isIdle;
    setTankVisible(!isIdle);
}

void FriendsListItem::showGiftButton(GiftState state) {
    const auto& [sprite, label] = kGiftButtons[static_cast<std::size_t>(state)];
    giftState_ = state;
    // A touch that began on the old button ends with it, so it cannot reach a friend who has just moved here.
    disposeAt(giftButton_);
    giftButton_ = add<SteadyElement>(kButton, sprite, label);
    giftButton_->isStop = true;
    giftButton_->soundType = SoundType::Button;
    // Record and state are read at the moment of the touch, and the copied pointer lets
    // EnergyGifts keep this friend after the row is bound to another.
    giftButton_->touchEnd.connect(this, [this] { gifts_->touch(data, giftState_); });
}

void FriendsListItem::onGiftChanged(int wid, GiftState state) {
    // The signal reaches all connected rows; the one now bound to that friend redraws, even if
    // another row was touched.
    if (wid != data->Wid) return;
    showGiftButton(state);
    drawPoints();
}

}  // namespace brakkon
