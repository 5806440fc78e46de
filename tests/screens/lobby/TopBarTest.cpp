/*
 * Writes energy values and alert flags straight into the client's data, calls the bar's update()
 * and reads the result from the picture, so most cases need no server answer. The refill test is
 * the one that lets the bar's own timer run and counts the requests it sends. The bar is reached
 * through the presented scene, so the lobby must have been entered before bar() or setEnergy() is
 * called.
 */
#include "HubFixture.h"
#include "data/OptionInfo.h"
#include "screens/lobby/charge/ChargePage.h"

namespace brakkon::test {
namespace {

struct TopBar : HubFixture {
    static TopPage& bar() { return *ZoGlobals::sv->presentSceneAs<LobbyPage>()->topPage; }

    void setEnergy(int energy, int secondsToRefill) {
        webInfo().webGameUserData->HasEnergy = energy;
        webInfo().webGameUserData->setNextEnergySec(secondsToRefill);
        bar().update();
        game->step();
    }
};

TEST_F(TopBar, ShowsTheEnergyAndTheTimeToItsRefill) {
    enter();
    // Seven energy still gives five icons, and -1 seconds reads as MAX. 605 seconds show as 10:05,
    // but 700 seconds at energy four show as 10:00.
    const struct {
        int energy;
        int seconds;
        int icons;
        const char* countdown;
    } kCases[] = {{7, -1, 5, "MAX"},
                  {3, 605, 3, "10:05"},
                  {4, 700, 4, "10:00"},
                  {1, 59, 1, "00:59"},
                  // The record has no refill, whatever the energy is.
                  {3, -1, 3, "MAX"}};
    for (const auto& [energy, seconds, icons, countdown] : kCases) {
        setEnergy(energy, seconds);
        EXPECT_TRUE(shows(countdown)) << countdown;
        EXPECT_TRUE(shows(std::to_string(energy))) << "the count";
        // The icon found is the last of the row. Icons stand 44 apart from 18 on, so five of them
        // put it at 18 + 44 * 4 = 194.
        EXPECT_EQ(game->findSprite("icon_energy")->x - HardwareInfo::START_X, 18 + 44 * (icons - 1));
    }
}

TEST_F(TopBar, TheRefillIsAskedForOnceAndNotAgainSoonAfterAnError) {
    enter();
    server().faults().refuse("energyinfo", -999);
    server().faults().delay("energyinfo", 5000);
    setEnergy(4, 1);
    // The countdown ends after one second and the refusal comes five later, which leaves about 24
    // seconds in which no second request may go out.
    game->advance(30s);
    EXPECT_EQ(sent("energyinfo").size(), 1);
    game->advance(40s);
    EXPECT_EQ(sent("energyinfo").size(), 2);
    EXPECT_TRUE(shows("MAX"));
    EXPECT_EQ(logged(3, 1).back()["Energy"].toInt(), 5);
}

TEST_F(TopBar, TheMenuSlidesInAndOutAndItsBadgesFollowTheStore) {
    startInLobby(Size{1024, 768});
    game->tapSprite("btn_menu");
    game->advance(200ms);
    EXPECT_EQ(game->findSprite("bg_menu")->y, HardwareInfo::START_Y - 2);
    EXPECT_TRUE(game->findSprite("new_s2") && game->findSprite("btn_event_new"));

    webInfo().isMailAlert = true;
    OptionInfo::getInstance().achieveInvte = 30;
    OptionInfo::getInstance().saveData();
    bar().update();
    game->step();
    EXPECT_FALSE(game->findSprite("new_s2") || game->findSprite("btn_event_new"));

    // This stage has room above the bar, where the closed menu waits.
    const Point option = game->findSprite("btn_menu05")->center();
    game->tapSprite("btn_menu_close");
    game->advance(200ms);
    // Aims 78 above the open button's place, where the closed menu would still hold it; the tap
    // must not open the options.
    game->tap(option - Point{0, 78});
    game->step(2);
    EXPECT_FALSE(game->findSprite("bg_menu") || game->findSprite("bg_option"));

    game->tapSprite("btn_charge");
    EXPECT_TRUE(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<ChargePage>() != nullptr; }));
}

}  // namespace
}  // namespace brakkon::test
