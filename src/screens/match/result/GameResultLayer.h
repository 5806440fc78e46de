// The result screen: after its opening it makes its offers, and then leads to the next match or the lobby.
// Its three buttons work only while no popup is open and no answer is awaited.
#pragma once

#include <memory>
#include <vector>

#include "engine/UILayer.h"
#include "net/Packet.h"
#include "panels/StreakGoods.h"
#include "screens/match/result/ResultBoard.h"
#include "screens/match/result/ResultOpening.h"

namespace brakkon {

class Dialog;
class UILayer_Bytolbar;
struct StreakOutcome;

class GameResultLayer final : public UILayer {
public:
    GameResultLayer();
    ~GameResultLayer() override;

    // Fills the screen and starts its opening. Called once, first.
    void setData(std::shared_ptr<ResultInfo> result);

    void setEnergy(int energy);
    // The partner has left.
    void leaveGame();
    void eventRank(int errorCode, int rankPercentage);

protected:
    void onDispose() override;

private:
    void addButtons();
    void addButtonEvent();
    void removeButtonEvent();
    void updateButtons();
    // One at a time: a new popup takes the place of an open one.
    void openPopup(Ref<UILayer_Bytolbar> popup);
    void openNotice(const Ref<Dialog>& dialog);
    void disposePopups();

    void onOpened();
    void offerDefence();
    void offerContinue();
    void buy(const StreakGoods& goods);
    void onPurchase(const StreakOutcome& outcome);

    void onOneMore();
    void openBuffChoice();
    void onExit();
    // Sends a request whose answer ends the screen.
    void request(const IPacket& packet);
    void onConnectionLost();

    std::shared_ptr<ResultInfo> ri;
    Ref<ResultTopBar> topBar_;
    Ref<UIElement> continueButton_;
    Ref<UIElement> oneMoreButton_;
    Ref<Label> oneMoreCaption_;
    Ref<UIElement> exitButton_;
    Ref<UILayer_Bytolbar> popup_;
    // Race ranks come whenever the server sends them, and lie over whatever is open.
    std::vector<Ref<Dialog>> rankPopups_;
    bool isIdle_ = false;
    bool hasPartnerLeft_ = false;
};

}  // namespace brakkon
