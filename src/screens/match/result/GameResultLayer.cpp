/*
 * Runs the result screen around one flag, isIdle_, from which updateButtons derives whether the
 * three buttons react. setData builds everything and starts the opening; when that ends, onOpened
 * shows a notice, makes an offer or frees the buttons. Streak purchases go out through
 * StreakPurchase and come back in onPurchase. The player leaves by onOneMore or onExit, which
 * either navigate at once or send a request and wait. If the connection is lost, onConnectionLost
 * closes the popups and reports it.
 */
#include "screens/match/result/GameResultLayer.h"

#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "engine/Button.h"
#include "engine/SoundManager.h"
#include "net/CommunicationManager.h"
#include "panels/BuffPage.h"
#include "panels/BuyResultLayer.h"
#include "panels/ContinueOffer.h"
#include "panels/Lettering.h"
#include "panels/StreakPurchase.h"
#include "screens/match/result/ResultDialogs.h"
#include "ui/Navigator.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kContinueButton{370, 383};
constexpr Point kExitButton{500, 383};
constexpr Point kOneMoreButton{606, 383};
// From their button.
constexpr Point kExitIcon{49, 24};
constexpr Point kExitCaption{50, 57};
constexpr Point kEnergyIcon{10, 24};
constexpr Point kEnergyCost{41, 42};
constexpr Point kOneMoreCaption{114, 39};

constexpr double kUnavailableAlpha = 0.4;
constexpr int kShortestDefendedStreak = 2;
constexpr SaleBadges kSaleBadges{30, 30, 40, 50};

// An equal score is no new best: after 500, it takes 501. In a race, beating the registered race
// score is enough, even if the previous game score stands.
bool isNewBest(const ResultInfo& ri) {
    return ri.prevGameScore < ri.gameScore ||
           (ri.eventRaceRankRace != 0 && ri.evventRaceRankRegScore < ri.gameScore);
}

}  // namespace

GameResultLayer::GameResultLayer() {
    isTopCheck = false;
    moveTo(HardwareInfo::start());
    StreakPurchase::getInstance().finished.connect(this, &GameResultLayer::onPurchase);
    createUI();
}

GameResultLayer::~GameResultLayer() = default;

void GameResultLayer::setData(std::shared_ptr<ResultInfo> result) {
    ri = std::move(result);
    MyInfo& me = MyInfo::getInstance();
    me.resultInfo = ri;
    // A bought streak replaces the one that the match left; 0 means that none was bought.
    me.winContinuity = ri->buyContinuityCount != 0 ? ri->buyContinuityCount : ri->winContinuityCount;
    // After the charge page the profile is newer than the result.
    const auto& profile = webInfo().webGameUserData;
    if (ri->coinReflash) profile->GameMoney = ri->hasCoin;
    // Follows the same choice as the coins above: the result's figure while coinReflash is set,
    // otherwise the profile's.
    const int energy = ri->coinReflash ? ri->hasEnergy : profile->HasEnergy;

    add<ResultBoard>({}, *ri);
    addButtons();
    topBar_ = add<ResultTopBar>({});
    // Needs the buttons and the top bar, so both are added before it. As isIdle_ is still false
    // here, the buttons start out disabled.
    setEnergy(energy);
    add<ResultOpening>({}, *ri)->finished.connect(this, &GameResultLayer::onOpened);
}

void GameResultLayer::addButtons() {
    continueButton_ = add<Button>(kContinueButton, "btn_winning_S");
    continueButton_->touchEnd.connect(this, &GameResultLayer::offerContinue);

    oneMoreButton_ = add<Button>(kOneMoreButton, "BTN_onemore");
    oneMoreButton_->touchEnd.connect(this, &GameResultLayer::onOneMore);
    addOn<SpriteElement>(oneMoreButton_, kEnergyIcon, "icon_energy_s");
    addOn<Label>(oneMoreButton_, kEnergyCost, "1", lettering::line(20));
    // Stays empty until updateButtons chooses the text.
    oneMoreCaption_ =
        addOn<Label>(oneMoreButton_, kOneMoreCaption, "", lettering::gothic(lettering::line(29)));

    exitButton_ = add<Button>(kExitButton, "BTN_exit");
    exitButton_->touchEnd.connect(this, &GameResultLayer::onExit);
    addOn<SpriteElement>(exitButton_, kExitIcon, "icon_exit");
    addOn<Label>(exitButton_, kExitCaption, "나가기", lettering::gothic(lettering::line(20)));
}

// The result, the profile and the top bar take the same number. The buttons come last, because
// they read it from the result.
void GameResultLayer::setEnergy(int energy) {
    ri->hasEnergy = energy;
    webInfo().webGameUserData->HasEnergy = energy;
    topBar_->setEnergy(energy);
    updateButtons();
}

void GameResultLayer::leaveGame() {
    // Only a friend match has a partner whose leaving rules out a rematch; in other matches the
    // flag stays false.
    hasPartnerLeft_ = ri->withFriend == ResultInfo::kFriendMatch;
    updateButtons();
}

void GameResultLayer::addButtonEvent() {
    isIdle_ = true;
    updateButtons();
}

void GameResultLayer::removeButtonEvent() {
    isIdle_ = false;
    updateButtons();
}

void GameResultLayer::updateButtons() {
    const bool hasEnergy = ri->hasEnergy > 0;
    const bool isRematch =
        ri->withFriend == ResultInfo::kFriendMatch || ri->withFriend == ResultInfo::kFriendLeft;
    // If the result already says that the friend has left, an empty energy count keeps the button
    // usable, since it then leads to the charge page. With one energy the same button is dimmed
    // and disabled. A partner who leaves while this screen is open disables it in either case.
    const bool isPartnerGone = hasPartnerLeft_ || (hasEnergy && ri->withFriend == ResultInfo::kFriendLeft);

    // The caption names what onOneMore will do: charge energy, ask for a rematch or start a new
    // match. Energy is tested first in both places, and the two must stay in step.
    oneMoreCaption_->setText(!hasEnergy ? "충전하기" : isRematch ? "재대결" : "대전하기");
    oneMoreButton_->alpha = oneMoreCaption_->alpha = isPartnerGone ? kUnavailableAlpha : 1;
    oneMoreButton_->enable = isIdle_ && !isPartnerGone;
    exitButton_->enable = continueButton_->enable = isIdle_;
}

// Switches the buttons off but does not switch them on again. Each caller has to connect the
// popup's ways of closing to addButtonEvent, or the screen stays locked.
void GameResultLayer::openPopup(Ref<UILayer_Bytolbar> popup) {
    removeButtonEvent();
    disposeAndReset(popup_);
    popup_ = std::move(popup);
    popup_->showOnTop();
}

void GameResultLayer::openNotice(const Ref<Dialog>& dialog) {
    dialog->closed.connect(this, &GameResultLayer::addButtonEvent);
    openPopup(dialog);
}

void GameResultLayer::eventRank(int errorCode, int rankPercentage) {
    // An offer, a new best or a buff choice that is open stays open, under the rank if there is one.
    if (errorCode != 0) return addButtonEvent();
    // Ranks that the player has closed are dropped here, so the list holds only open ones and the
    // new one.
    std::erase_if(rankPopups_, [](const Ref<Dialog>& popup) { return popup->isDisposed(); });
    const auto popup = makeRaceRankDialog(rankPercentage);
    popup->closed.connect(this, &GameResultLayer::addButtonEvent);
    popup->showOnTop();
    rankPopups_.push_back(popup);
}

void GameResultLayer::disposePopups() {
    disposeAndReset(popup_);
    for (const auto& popup : rankPopups_) popup->dispose();
    rankPopups_.clear();
}

void GameResultLayer::onOpened() {
    // A win, or any brakkPoint above 0, can lead only to the new best notice. Otherwise a streak
    // of two or more is offered for defence, unless one has been bought already. A lost match with
    // a streak of 3 gets the offer; with a streak of 1 it goes on to the last line.
    if (ri->brakkPoint > 0 || ri->isWin()) {
        if (isNewBest(*ri)) return openNotice(makeNewScoreDialog(ri->gameScore));
    } else if (ri->winContinuityCount >= kShortestDefendedStreak && ri->buyContinuityCount == 0) {
        return offerDefence();
    }
    // An open popup frees the buttons itself when it closes, so they are left alone here.
    if (!popup_ || popup_->isDisposed()) addButtonEvent();
}

void GameResultLayer::offerDefence() {
    // Worked out once and captured by value, so that the goods bought are the ones the dialog
    // showed.
    const StreakGoods defence = defenceFor(ri->winContinuityCount);
    const auto dialog = makeDefenceDialog(defence);
    dialog->closed.connect(
        this, [this, defence](bool isAccepted) { isAccepted ? buy(defence) : addButtonEvent(); });
    openPopup(dialog);
}

void GameResultLayer::offerContinue() {
    // The offer has two ways out: a choice goes on to buy, and its close button removes the offer
    // and frees the buttons.
    const auto offer = make<ContinueOffer>(kSaleBadges, ri->continuityCount());
    offer->chosen.connect(this, &GameResultLayer::buy);
    offer->closeTouched.connect(this, [this] {
        disposeAndReset(popup_);
        addButtonEvent();
    });
    openPopup(offer);
}

void GameResultLayer::buy(const StreakGoods& goods) {
    // A race rank may have enabled the buttons under the offer; they wait for the outcome.
    removeButtonEvent();
    disposeAndReset(popup_);
    // The buttons stay off after this, until the finished signal brings the outcome to onPurchase.
    if (StreakPurchase::canAfford(goods)) return StreakPurchase::getInstance().buy(this, goods);
    // If this result is shown again, setData then keeps the coins and energy of the profile
    // instead of writing the older coin count back.
    ri->coinReflash = false;
    navigator().openChargePage(ChargeTab::Coin);
}

void GameResultLayer::onPurchase(const StreakOutcome& outcome) {
    if (outcome.isOffline) return onConnectionLost();
    // Once set, the count makes setData use the bought streak and keeps onOpened from offering the
    // defence again, should this result be shown anew.
    if (outcome.isBought()) ri->buyContinuityCount = outcome.streak;
    topBar_->update();
    openNotice(make<BuyResultDialog>(outcome));
}

void GameResultLayer::onOneMore() {
    removeButtonEvent();
    SoundManager::getInstance().play(SoundManager::kButtonSound);
    // Without it, the charge page closes to the main page.
    MyInfo::getInstance().resultInfo.reset();
    // Energy comes before the kind of match, so a friend match without energy also goes to the
    // charge page instead of asking for a rematch.
    if (ri->hasEnergy <= 0) return navigator().openChargePage(ChargeTab::Energy);
    if (ri->withFriend == ResultInfo::kFriendMatch) return request(pkGAME_CLOSE_RESULT_REQ());
    openBuffChoice();
}

void GameResultLayer::openBuffChoice() {
    const auto page = make<BuffPage>();
    page->closed.connect(this, &GameResultLayer::addButtonEvent);
    page->offline.connect(this, &GameResultLayer::onConnectionLost);
    openPopup(page);
}

void GameResultLayer::onExit() {
    removeButtonEvent();
    SoundManager::getInstance().play(SoundManager::kButtonSound);
    MyInfo& me = MyInfo::getInstance();
    me.friendwid = 0;
    me.subtankid = 0;
    // The layer's own pointer keeps the result alive, so it can still be read below.
    me.resultInfo.reset();
    CommunicationManager::getInstance().send(pkOP_ENERGY_HAS_REQ());
    // After a friend match the main page waits for the server's answer, which arrives in
    // GameResultScene::leaveGame. After other matches nothing is awaited.
    if (ri->withFriend == ResultInfo::kFriendMatch) return request(pkOP_GAME_LEAVE_REQ());
    navigator().openMainPage();
}

void GameResultLayer::request(const IPacket& packet) {
    CommunicationManager& link = CommunicationManager::getInstance();
    if (!link.isConnected()) return onConnectionLost();
    // Connected before sending, so that a break during the wait for the answer also ends in
    // onConnectionLost.
    link.disconnected.connectOnce(this, &GameResultLayer::onConnectionLost);
    link.send(packet);
}

void GameResultLayer::onConnectionLost() {
    disposePopups();
    MyInfo& me = MyInfo::getInstance();
    me.resultInfo.reset();
    // No leave answer will clear it, and the next matchmaking must not ask for this friend.
    me.gameWithFriend = 0;
    CommunicationManager::reportLostConnection();
}

void GameResultLayer::onDispose() {
    // Popups are shown on top and not added to this layer, so they are disposed of by hand.
    disposePopups();
    UILayer::onDispose();
}

}  // namespace brakkon
