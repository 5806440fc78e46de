/*
 * Builds the lobby's main page in steps that wait for one another, and passes the server's
 * messages on to the parts concerned. The constructor asks for the player's record, onGameUser
 * loads the sprites, and onSpritesLoaded sees to the link and then draws, unless a pending
 * withdrawal has to be settled first. Messages may arrive before draw(), so handlers that touch
 * the page's parts test isDrawn(). friendMatch_ deals with matches between friends, and
 * entryChecks_ with the popups on entry.
 */
#include "screens/lobby/main/MainPage.h"

#include "data/MyInfo.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "panels/SignOut.h"
#include "screens/lobby/charge/GemPayment.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/TankBox.h"
#include "screens/lobby/main/ListArea.h"
#include "screens/lobby/main/friends/FriendMatch.h"
#include "screens/lobby/main/lists/SubTankList.h"
#include "screens/lobby/main/popups/EntryChecks.h"
#include "screens/lobby/main/slots/ItemSlot.h"
#include "ui/MsgBox.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kMainCard{10, 64};
constexpr Point kSubCard{194, 64};
constexpr Point kSlotTitle{13, 255};
constexpr Point kSlots{10, 268};

// The caption and the price are placed from the button.
struct MatchButton {
    Point position;
    const char* sprite;
    const char* caption;
    int captionSize;
    double middle;
};

constexpr MatchButton kMatchButton{{10, 372}, "btn_m_start", "대전하기", 37, 101};
constexpr MatchButton kFriendButton{{218, 372}, "btn_withF", "친구와대전", 25, 73};
constexpr double kCaptionY = 35;
constexpr Point kPriceIcon{-21, 58};
constexpr Point kPrice{10, 72};

CommunicationManager& link() {
    return CommunicationManager::getInstance();
}

void requestRankings() {
    link().send(pkOP_LEAGUE_RANK_REQ());
    link().send(pkOP_EVENT_RACERANK_INFO_REQ());
}

}  // namespace

MainPage::MainPage() : friendMatch_(make<FriendMatch>(*this)), entryChecks_(make<EntryChecks>(*this)) {
    MyInfo& me = MyInfo::getInstance();
    me.friendwid = 0;
    me.subtankid = 0;
    // A meeting can end without the leave answer that clears it, and matchmaking would then ask for the
    // friend.
    me.gameWithFriend = 0;
    web().addHandlerOnce(Web::GETGAMEUSER, this, &MainPage::onGameUser);
    web().req_GETGAMEUSER();
}

MainPage::~MainPage() = default;

void MainPage::onGameUser() {
    // The support tank goes back to the default one whenever the page opens; a choice made on an
    // earlier visit does not carry over.
    if (const auto profile = webInfo().webGameUserData) profile->SubTankId = kDefaultSupportTankId;
    loadDirectly({"/ui/common/dimm.spr"});
    loadSprites(
        {"/ui/common/bg_all.spr", "/ui/main/list_bg.spr", "/ui/main/btn_m_start.spr",
         "/ui/main/btn_withF.spr", "/ui/common/icon_energy_s.spr", "/ui/common/bg_popup_s2.spr",
         "/ui/common/icon_popuptitle.spr", "/ui/menu/new_S2.spr", "/ui/league/league_btn_event.spr",
         "/ui/league/league_tab_1.spr", "/ui/league/league_tab_2.spr", "/ui/league/league_icon_league.spr"},
        {this, &MainPage::onSpritesLoaded});
    // Sent without waiting for the sprites, so a ranking may come before there is a list to show
    // it in; leagueRank provides for that.
    requestRankings();
}

void MainPage::onSpritesLoaded() {
    // Comes before draw(), which sets the match buttons by the state of the link.
    init_Sock();
    if (webInfo().isLeaveUser) {
        MsgBox::open(*this, "탈퇴 처리 중인 아이디 입니다.\n취소하시겠습니까?", MsgBox::YES | MsgBox::NO,
                     {this, &MainPage::onLeavePrompt});
    } else {
        draw();
    }
    finishLoading();
}

void MainPage::init_Sock() {
    MyInfo::getInstance().wid = webInfo().profile().Wid;
    // A channel that was left needs a new connection, so even a live link is cut first and the
    // next test can connect again.
    if (MyInfo::getInstance().isChannelOut) link().disconnect();
    if (!link().isConnected()) link().connect();
}

void MainPage::onLeavePrompt(unsigned flag) {
    // Whatever is not YES counts as a refusal and signs the player out, so the page is never drawn
    // in that case.
    if (flag != MsgBox::YES) {
        link().disconnect();
        sv.changeScene(nullptr);
        return SignOut::getInstance().logOut();
    }
    webInfo().isLeaveUser = false;
    web().addHandlerOnce(Web::LEAVECANCEL, this, &MainPage::onLeaveCancelled);
    web().req_LEAVECANCEL();
    // Does not wait for the answer to the cancellation; should it fail, onLeaveCancelled says so
    // over the page.
    draw();
}

void MainPage::onLeaveCancelled(const JsonValue& answer) {
    if (!isSuccess(answer)) MsgBox::open(*this, errorText(answer));
}

void MainPage::draw() {
    add<SpriteElement>({}, "bg_all");
    // Made first because the list area needs it, though it is added only after the cards. The
    // area's reference is weak, so this local one keeps the slots alive until then.
    const auto slots = make<ItemSlot>();
    listArea_ = add<ListArea>({}, slots);
    addTankCards();
    addTopBar();
    add<Label>(kSlotTitle, "장착중인 특수무기", lettering::line(18, Align::Left, lettering::kYellow));
    slots->moveTo(kSlots);
    addChild(slots);
    addMatchButtons();

    // The link may have come up before there were buttons, when loginMessage returned at once. Its
    // work is made up for here, and so this has to follow addMatchButtons.
    if (link().isConnected()) {
        loginMessage();
    } else {
        activate_play_btn();
    }
    if (hasMissedRanking_) link().send(pkOP_LEAGUE_RANK_REQ());
    if (!webInfo().isFirstTouch) web().Log().LOGIN();
    GemPayment::getInstance().resumeAtStart();
}

void MainPage::addTankCards() {
    add<TankBox>(kMainCard, TankBox::Kind::Main);
    TankInfoData* support = TankInfoList::getInstance().getTankInfoData(kDefaultSupportTankId);
    if (support) support->tankLevel = kDefaultSupportLevel;
    tankBoxSub = add<TankBox>(kSubCard, TankBox::Kind::Sub);
    tankBoxSub->subTouched.connect(this, &MainPage::create_SubTankList);
}

void MainPage::addMatchButtons() {
    const auto addOne = [this](const MatchButton& look, const Callback<>& onTouched) {
        // A press that began before the link was lost still ends on the button.
        const auto onReleased = [this, onTouched] {
            // The first button speaks for both, as enableMatchButtons switches them together. It
            // is looked up at the touch, because matchButtons_ is still empty while the buttons
            // are being made. With the link lost, the call only puts back the disabled look.
            matchButtons_.front()->enable ? onTouched() : enableMatchButtons(false);
        };
        auto button = addButton(look.position, look.sprite, {this, onReleased});
        // Icon and price are set off from the caption's middle: for kMatchButton, with its middle
        // at 101, the icon lands at x 80 and the price at x 111.
        const Point middle{look.middle, 0};
        addOn<SpriteElement>(button, middle + kPriceIcon, "icon_energy_s");
        addOn<Label>(button, middle + kPrice, "1", lettering::line(22));
        addOn<Label>(button, {look.middle, kCaptionY}, look.caption, lettering::line(look.captionSize));
        return button;
    };
    matchButtons_ = {addOne(kMatchButton, {this, [] { webInfo().openPage(WebInfo::VersusPage_CD); }}),
                     addOne(kFriendButton, {listArea_.get(), &ListArea::showPlayWith})};
}

void MainPage::enableMatchButtons(bool isEnabled) {
    for (const auto& button : matchButtons_) {
        // The label chooses how the button looks and enable whether it responds, so the two have
        // to change together.
        button->setLabel(isEnabled ? "DEFAULT" : "OVER");
        button->enable = isEnabled;
    }
}

void MainPage::create_SubTankList() {
    listArea_->showSubTanks(tankBoxSub);
}

void MainPage::loginMessage() {
    if (!isDrawn()) return;
    enableMatchButtons(true);
    link().send(pkOP_FRIEND_ALLPOS_REQ());
}

void MainPage::activate_play_btn() {
    if (isDrawn()) enableMatchButtons(false);
}

void MainPage::getFriendPositionAll(const std::vector<PositionInfo>& positions) {
    // Stored even before the page is drawn; only the redrawing needs the list area.
    webInfo().updateFriendsLocation(positions);
    if (isDrawn()) listArea_->updateFriends();
}

void MainPage::friendPosRes(FriendPosition position) {
    friendMatch_->friendPosRes(position);
}

void MainPage::friendWithRes(int result) {
    friendMatch_->friendWithRes(result);
}

void MainPage::friendInvite(int wid, const std::string& nickname) {
    // An invitation that arrives before the page is drawn is dropped, not kept for later.
    if (isDrawn()) friendMatch_->friendInvite(wid, nickname);
}

void MainPage::gameJoin() {
    friendMatch_->gameJoin();
}

void MainPage::gameJoinFollow() {
    navigator().openWaitingRoom();
}

void MainPage::updateGameMoney(int coins) {
    // An amount of 0 or less leaves the stored coins as they are, but the bar is redrawn all the
    // same.
    if (const auto profile = webInfo().webGameUserData; profile && coins > 0) profile->GameMoney = coins;
    if (topPage) topPage->update();
}

void MainPage::eventTime(const std::string& content, int, int balance) {
    entryChecks_->eventTime(content, balance);
}

void MainPage::leagueInfo(const LeagueInfo& league) {
    // Stored before drawTabs, which picks the shield on the league icon by the profile's
    // LeagueType.
    if (const auto profile = webInfo().webGameUserData) profile->LeagueType = league.leagueType;
    if (isDrawn()) listArea_->drawTabs();
    if (league.leagueJoin == 1) entryChecks_->lastLeaguePopup(league);
    requestRankings();
}

void MainPage::leagueRank(const std::vector<LeagueUserInfo>& rows) {
    // Set anew by each ranking. One that comes too early is not kept: the flag makes draw() ask
    // again, and the first ranking that can be shown clears it.
    hasMissedRanking_ = !isDrawn();
    if (hasMissedRanking_) return;
    listArea_->showLeague(rows);
    // Told only after the list is up, so a ranking that was missed does not count as drawn.
    entryChecks_->onLeagueListDrawn();
}

void MainPage::onDispose() {
    // These go first, or the popups that close with the page would bring on the next ones.
    entryChecks_->dispose();
    friendMatch_->dispose();
    LobbyPage::onDispose();
}

}  // namespace brakkon
