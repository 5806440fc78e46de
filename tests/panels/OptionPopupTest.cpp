/*
 * Drives the options popup as a player would, by tapping sprites and captions, and then looks at
 * what changed outside it: the saved options, the addresses opened, the player's record on the
 * test server and the screens requested. The fixture opens a page first, and each test then adds
 * its own popup. Answers from the messenger are emitted by hand, so a test decides when a pending
 * request is settled.
 */
#include "data/OptionInfo.h"
#include "messenger/KakaoInterface.h"
#include "panels/OptionPopupLayer.h"
#include "support/LinkedTest.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class OptionPopupTest : public LinkedTest {
protected:
    OptionPopupTest() {
        options.isAgreementRead = true;
        options.saveData();
    }

    void openInLobby() { page->addChild(make<OptionPopupLayer>()); }

    void answerFromMessenger(const char* level) {
        ki().status.emit({.level = level});
        step();
    }

    const Ref<UILayer_Bytolbar> page = openPage();
    OptionInfo& options = OptionInfo::getInstance();
};

TEST_F(OptionPopupTest, SavesSwitchesOpensLinksAndReportsThePhotoChoiceOnClosing) {
    std::vector<std::string> urls;
    platform().urlOpened.connect(page.get(), [&](const std::string& url) { urls.push_back(url); });
    options.isEffect = false;
    openInLobby();
    tapSprite("btn_op01", "OVER");
    tapSprite("btn_op03", "DEFAULT");
    saveScreen("options-lobby");
    EXPECT_TRUE(findSprite("btn_op03", "OVER"));
    // Holds the opposite of the choice made by tapping, so only a value that was really saved can
    // make the check below pass.
    options.isViewImage = true;
    options.restoreData();
    EXPECT_TRUE(options.isBgm && options.isEffect && !options.isViewImage);

    tapSprite("btn_inquiry");
    tapSprite("btn_management_policy");
    EXPECT_THAT(urls,
                ElementsAre(EndsWith("/m/faq/faq.asp?gameCode=Sorbek"), EndsWith("/GamePolicyPelvad.asp")));

    tapSprite("btn_close");
    EXPECT_FALSE(shows("옵션"));
    EXPECT_THAT(server().accounts().player(wid()).picture, testing::StartsWith("x"));
}

TEST_F(OptionPopupTest, LogsOutWhenTheMessengerAnswersEvenIfThePageHasGone) {
    openInLobby();
    tapSprite("kakao_logout");
    tapText("아니오");
    tapSprite("kakao_logout");
    tapText("네");
    // With the log-out confirmed and no answer yet, the close button has no effect.
    tapSprite("btn_close");
    EXPECT_TRUE(shows("옵션"));

    openPage();
    answerFromMessenger(KakaoEvent::UNREGISTER);
    // The answer to a withdrawal does not settle a log-out.
    EXPECT_THAT(screens.opened, IsEmpty());
    answerFromMessenger(KakaoEvent::LOG_OUT);
    EXPECT_THAT(screens.opened, ElementsAre("start-up"));
    // The constructor saved this as true, so false shows that logging out cleared it.
    EXPECT_FALSE(options.isAgreementRead);
    EXPECT_FALSE(CommunicationManager::getInstance().isConnected());
    EXPECT_FALSE(server().accounts().player(wid()).isLeaving);
}

TEST_F(OptionPopupTest, WithdrawsFromTheService) {
    openInLobby();
    tapSprite("btn_withdraw");
    tapText("네");
    answerFromMessenger(KakaoEvent::UNREGISTER);
    EXPECT_TRUE(server().accounts().player(wid()).isLeaving);
    EXPECT_THAT(screens.opened, ElementsAre("start-up"));
}

TEST_F(OptionPopupTest, InAMatchTheButtonsComeBackWhenLeavingIsRefusedOrCannotBeSent) {
    const auto popup = make<OptionPopupLayer>(OptionPopupLayer::Mode::GAME);
    view->addPopUP(popup);
    bool isClosed = false;
    popup->mainUiLayerClose.connect(page.get(), [&] { isClosed = true; });
    tapText("로비로 나가기");
    tapText("네");
    saveScreen("options-match");
    EXPECT_FALSE(findSprite("dimm") || findSprite("btn_withdraw"));
    EXPECT_EQ(sent(2210), 1u);
    // The request is still pending here, so closing is ignored. After a refusal it can be
    // repeated, and one that cannot be sent leaves the close button working at once.
    tapSprite("btn_close");
    EXPECT_FALSE(isClosed);

    popup->leaveRefused();
    dropConnection();
    tapText("로비로 나가기");
    tapText("네");
    tapSprite("btn_close");
    EXPECT_TRUE(isClosed);
}

}  // namespace
}  // namespace brakkon::test
