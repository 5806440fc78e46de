// The option popup: the sound and photo switches, two links, and the ways out. In the lobby it is added to a
// page and closes itself; in a match the heads-up display draws and disposes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class OptionInfo;
class PopUp;

class OptionPopupLayer final : public UILayer_Bytolbar {
public:
    enum class Mode { LOBBY, GAME };

    explicit OptionPopupLayer(Mode option = Mode::LOBBY);

    // The game server keeps the player in the match, so the buttons answer again.
    void leaveRefused();

    // The close button, in a match.
    Signal<> mainUiLayerClose;

protected:
    void onDispose() override;

private:
    void build();
    void addSwitch(Point position, const std::string& sprite, bool OptionInfo::*setting);
    Ref<UIElement> addControl(Point position, std::string sprite, Callback<> onTouchEnd);
    void addExits();
    void setAnswering(bool isAnswering);

    // The buttons are inert from the question on, unless it is answered with no.
    void confirm(int messageCode, std::function<void()> onYes, std::function<void()> onNo = {});
    void askToLogOut();
    void askToWithdraw();
    void askToLeave();
    void leaveMatch();
    void close();

    Mode option_;
    std::vector<Ref<UIElement>> controls_;
    WeakRef<PopUp> question_;
};

}  // namespace brakkon
