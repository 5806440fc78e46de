/*
 * Adds the parts of an online match to the battle HUD: names with coins, turn time, side buttons,
 * hints, the charge panel and the options popup. Touches on items and emoticons become requests to
 * the server, and the answers come back through setters such as setEnergy() and chargeEnergy().
 * The item bar and the charge panel take turns in one place, which charge() keeps in step. Name
 * marks, coins, cut-in, banner and popup are drawn and disposed by hand, in addition to what the
 * base does.
 */
#include "screens/match/hud/GameUILayer.h"

#include "battle/BattleLayer.h"
#include "data/League.h"
#include "data/MyInfo.h"
#include "engine/HardwareInfo.h"
#include "engine/SoundManager.h"
#include "net/CommunicationManager.h"
#include "net/Requests.h"
#include "panels/OptionPopupLayer.h"
#include "screens/match/GameScene.h"
#include "screens/match/hud/EmoticonButton.h"
#include "screens/match/hud/UserSlot.h"
#include "web/Web.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kOwnLeague{1, 57};
constexpr Point kOtherLeague{762, 57};
constexpr Point kOptionButton{740, 153};
constexpr Point kZoomButton{740, 211};
constexpr Point kEmoticonButton{736, 270};
constexpr Point kFeverBar{338, 2};
constexpr Point kStars{178, 0};
constexpr Point kStarHint{246, 32};
constexpr Point kItemHint{334, 435};
constexpr Point kOwnTime{168, 36};
constexpr Point kOtherTime{557, 36};
constexpr Point kMarkAboveTank{0, -40};

constexpr std::array kHintFiles{"/ui/game/star_notice.spr", "/ui/game/sw_notice.spr"};

void click() {
    SoundManager::getInstance().play(SoundManager::kButtonSound);
}

}  // namespace

GameUILayer::GameUILayer(GameScene& scene) : BattleHud(scene), scene_(scene) {
    // Until the result says otherwise.
    web().GameResultFlag = "lose";

    ownCoins_ = add<CoinCounter>({}, user(true).nickname, true);
    otherCoins_ = add<CoinCounter>({}, user(false).nickname, false);
    pbBoostUp_ = add<FeverBar>(kFeverBar);
    star_ = add<StarLayer>(kStars);
    // Players of other league types get no hints, and itemHint_ stays null for them.
    if (MyInfo::getInstance().leagueType == 0) addHints();
    spTime_ = add<SpriteElement>(kOwnTime, "timer", "");
    hideTurnTime();
    addSideButtons();
}

GameUILayer::~GameUILayer() = default;

// Gives a copy, or a default record if the player is missing, so callers can read the nickname,
// league or avatar without a test.
UserInfo GameUILayer::user(bool isMine) const {
    const std::size_t index = isMine ? 0 : 1;
    return index < scene_.users.size() && scene_.users[index] ? *scene_.users[index] : UserInfo{};
}

void GameUILayer::addSideButtons() {
    add<Button>(kOptionButton, "settingBTN")->touchEnd.connect(this, &GameUILayer::openOptions);

    ToggleButton* zoom = add<ToggleButton>(kZoomButton, "ZoomBTN").get();
    // The handler is kept in the button's own signal, so a plain pointer lasts long enough. A
    // counted reference there would make the button hold itself.
    zoom->touchEnd.connect(this, [this, zoom] {
        click();
        zoom->isToggle ? scene_.showFullScreen() : scene_.restoreScreen();
    });

    add<EmoticonButton>(kEmoticonButton)->chosen.connect(this, [](int emoticon) {
        CommunicationManager::getInstance().send(pkGAME_CHAT_EMOT_REQ(emoticon));
    });
}

void GameUILayer::addHints() {
    for (const char* file : kHintFiles) SpriteManager::getInstance().direct(file);
    add<SpriteElement>(kStarHint, "star_notice");
    itemHint_ = add<SpriteElement>(kItemHint, "sw_notice");
    itemHint_->visble = false;
}

Ref<UserSlot> GameUILayer::addSlot(const TankInfo& tank) {
    auto slot = make<UserSlot>(tank);
    addChild(slot);
    return slot;
}

void GameUILayer::addLeagueMarks() {
    for (const bool isMine : {true, false}) {
        add<SpriteElement>(isMine ? kOwnLeague : kOtherLeague, "league_icon_league_S",
                           leagueLetter(user(isMine).leagueType, ""));
    }
}

void GameUILayer::markOwnTank(Point onScreen) {
    mynames_.add("mytank")->moveTo(onScreen + kMarkAboveTank);
}

// An opponent's turn only hides the hint and disables the slots. isShoot is reset for an own turn
// alone.
void GameUILayer::prepareTurn(bool isMine) {
    if (itemHint_) itemHint_->visble = isMine;
    if (!isMine) return disableSlot();
    isShoot = false;
    animateSlot();
}

void GameUILayer::setTurnTime(int seconds, bool isMine) {
    spTime_->moveTo(isMine ? kOwnTime : kOtherTime);
    spTime_->setLabel("NUM" + std::to_string(seconds));
}

// Makes one sprite per coin, and place runs on across the grades so that the coins leave one after
// another. Counts of 2, 0 and 1 give places 0, 1 and 2, worth 1, 1 and 5. The start of the visible
// area is subtracted because CoinSprite adds it again when drawing.
void GameUILayer::addCoin(const GameCoinInfo& award, Point fromScreen) {
    CoinCounter& counter = award.getWid == MyInfo::getInstance().wid ? *ownCoins_ : *otherCoins_;
    int place = 0;
    for (std::size_t grade = 0; grade < award.coinGrade.size(); ++grade) {
        for (int left = award.coinGrade[grade]; left > 0; --left) {
            coins_.add(counter, grade, fromScreen - HardwareInfo::start(), place++);
        }
    }
}

// The cut-in calls the tank's turnEnd() when it is over, so the turn lasts until then.
void GameUILayer::viewAvata(Tank& tank) {
    cutIn_->show(tank, user(tank.isMine()).avatar);
}

// Only asks the server. The item takes effect when the notice reaches GameLayer::useItem().
void GameUILayer::onItemChosen(int itemIndex) {
    CommunicationManager::getInstance().send(pkGAME_ITEM_USE_REQ(scene_.gameLayer->turn, itemIndex));
}

// At 0 or below, the charge panel replaces the item bar. A positive value does not bring the bar
// back; chargeEnergy() does that.
void GameUILayer::setEnergy(int energy) {
    BattleHud::setEnergy(energy);
    if (energy <= 0) charge(true);
}

void GameUILayer::charge(bool isShown) {
    chargePanel_.show(isShown);
    showItemBar(!isShown);
}

// The order matters. The new balance is stored first because the charge panel reads it when shown
// or hidden, and the panel is closed before setEnergy(), which opens it again if the energy is
// still not positive.
void GameUILayer::chargeEnergy(int, int energy, int coins) {
    if (const auto& profile = webInfo().webGameUserData) profile->GameMoney = coins;
    charge(false);
    setEnergy(energy);
    const BattleLayer& layer = *scene_.gameLayer;
    // The slots come back only in an own turn in which no item has been used, so a refill does not
    // allow a second one.
    if (energy > 0 && layer.turnTank().isMine() && !isItemUsed()) enableSlot(layer.turn, false);
}

// While the popup is open, only it takes touches.
void GameUILayer::openOptions() {
    click();
    removeEvent();
    optionLayer_ = make<OptionPopupLayer>(OptionPopupLayer::Mode::GAME);
    optionLayer_->mainUiLayerClose.connect(this, &GameUILayer::closeOptions);
}

// createUI() ran once at the start of the match and runs again here, to take back the touches that
// openOptions() gave up with removeEvent().
void GameUILayer::closeOptions() {
    disposeAndReset(optionLayer_);
    createUI();
}

// The refusal can arrive after the popup has been closed, and then there is nothing to tell.
void GameUILayer::leaveRefused() {
    if (optionLayer_) optionLayer_->leaveRefused();
}

// Later calls draw on top: the banner covers the cut-in, and the options popup covers everything
// else.
void GameUILayer::render() {
    BattleHud::render();
    mynames_.render(sv);
    coins_.render(sv);
    cutIn_->render(sv);
    banner_->render(sv);
    if (optionLayer_) optionLayer_->render();
}

// The parts that render() draws by hand are disposed by hand too, before the base disposes its
// own.
void GameUILayer::onDispose() {
    disposeAndReset(optionLayer_);
    mynames_.dispose();
    coins_.dispose();
    cutIn_->dispose();
    banner_->dispose();
    for (const char* file : kHintFiles) SpriteManager::getInstance().dispose(file);
    BattleHud::onDispose();
}

}  // namespace brakkon
