/*
 * Opens pages by code and follows the connection check before the change, through its answer or
 * its failure, to the page that opens. A shared helper brings up the network error, and the tests
 * then tap one of its buttons, whose effect depends on whether a page with a working control
 * stands behind it. Requests sent, screens opened and the loading overlay show the outcome.
 */
#include "WebFixture.h"

namespace brakkon::test {
namespace {

class Navigation : public SignedIn {
protected:
    // Members with initialisers are set before the constructor body runs, so page is already open
    // here although it is declared further down.
    Navigation() { webInfo().currentPage = page; }

    void failCheck() {
        // Raised by hand, so that the last check of this helper proves the failure cleared it.
        view->isLoading = true;
        faults().cutOff("checkinternet");
        webInfo().openPage(WebInfo::TankPage_CD);
        EXPECT_THAT(takeSent(), ElementsAre("checkinternet"));
        step();
        EXPECT_TRUE(findText(kNetworkError));
        EXPECT_FALSE(view->isLoading);
    }

    const Ref<UILayer_Bytolbar> page = openPage();
};

TEST_F(Navigation, AnyAnswerToTheCheckOpensThePageOfTheLastCodeOnce) {
    faults().refuse("checkinternet", -999);
    faults().garble("checkinternet");
    // Eight codes give seven screens, since addpage opens none. Each round asks for tankpage
    // first, which must give way to the later code.
    for (const char* code : {"mainpage", "versuspage", "invenpage", "tankpage", "addpage",
                             "chargepage_energy", "chargepage_coin", "chargepage_cash"}) {
        webInfo().openPage("tankpage");
        webInfo().openPage(code);
        EXPECT_THAT(takeSent(), ElementsAre("checkinternet"));
    }
    EXPECT_THAT(screens.opened, ElementsAre("main", "versus", "inventory", "tank", "charge energy",
                                            "charge coin", "charge cash"));
}

TEST_F(Navigation, OnAWorkingPageOnlyOkRetriesAndThePageChangeIsDropped) {
    failCheck();
    tapText("확인");
    EXPECT_THAT(takeSent(), ElementsAre("checkinternet"));

    failCheck();
    tapSprite("btn_close");
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(screens.opened, IsEmpty());
    EXPECT_FALSE(view->isLoading);

    webInfo().openPage(WebInfo::MainPage_CD);
    settle();
    EXPECT_THAT(screens.opened, ElementsAre("main"));
}

TEST_F(Navigation, OnAPageWithoutAWorkingControlTheCloseButtonRetriesToo) {
    // The locked child is the first way to leave no working control; removeEvent on the page
    // itself is the second.
    const auto popup = page->add<UILayer_Bytolbar>({});
    popup->isLocked = true;
    failCheck();
    tapSprite("btn_close");
    EXPECT_THAT(takeSent(), ElementsAre("checkinternet"));

    popup->dispose();
    page->removeEvent();
    failCheck();
    tapSprite("btn_close");
    EXPECT_THAT(screens.opened, ElementsAre("tank", "tank"));
}

TEST_F(Navigation, WithoutAPageAnyButtonRetriesAndBringsTheOverlayBack) {
    page->dispose();
    for (const bool isSentMeanwhile : {false, true}) {
        failCheck();
        // As the next request of anyone would, so that the retry finds nothing left to send.
        if (isSentMeanwhile) web().retry();
        settle();
        tapSprite("btn_close");
        EXPECT_TRUE(view->isLoading) << isSentMeanwhile;
        // Empties the record, since failCheck expects to find its own request alone in the next
        // round.
        takeSent();
    }
    EXPECT_THAT(screens.opened, ElementsAre("tank", "tank"));
}

}  // namespace
}  // namespace brakkon::test
