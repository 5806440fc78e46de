// The controls that the match and the lesson share: aiming, the driving buttons, the special weapons with
// their energy, and the wind. A touch belongs to the first element under it; one on empty ground aims.
#pragma once

#include <array>

#include "battle/tank/InputController.h"
#include "engine/UILayer.h"

namespace brakkon {

class BattleScene;
class Button;
class ControlUI;
class EnergyPoint;
struct GameCoinInfo;
class ItemButton;
class Label;
class Tank;
class TankInfo;
class TouchUI;
class WindDisplay;

class BattleHud : public UILayer {
public:
    ~BattleHud() override;

    // What a shot asks of a match's display. The cut-in ends the tank's turn; without one it ends at once.
    virtual void addCoin(const GameCoinInfo&, Point /*fromScreen*/) {}
    virtual void hideTurnTime() {}
    virtual void viewAvata(Tank& tank);

    void showWind(int wind);
    // Drawn by the display itself, over its list.
    void renderWind();
    virtual void setEnergy(int energy);

    // Fills the slots from the tank's special weapons, and then disableSlot().
    void setItems(const TankInfo& tank);
    // These switch the item bar and the driving buttons off and on; each does nothing a second time.
    void disableSlot();
    void animateSlot();
    // Switches on the items that this tank can use now.
    void enableSlot(int tankOrderIndex, bool isCount = true);

    // The steps of an aim, in the view's coordinates, for a finger or a demonstration.
    void beginAim(ControlUI& gauge, Point start);
    void dragAim(ControlUI& gauge, Point finger);
    void releaseAim(ControlUI& gauge);
    // The turn has ended under the finger.
    void cancelAim();

    void render() override;

    // The turn's shot has been fired, so empty ground starts no aim.
    bool isShoot = false;

protected:
    // Makes the shared elements. createUI() starts listening to touches.
    explicit BattleHud(BattleScene& scene);

    // The player has chosen that item for the tank whose turn it is.
    virtual void onItemChosen(int itemIndex) = 0;
    // Uses the slot's item, if the slot is on.
    void chooseItem(ItemButton& slot);
    bool isItemUsed() const { return isItemUsed_; }
    // Everything of the special weapons, with their energy.
    void showItemBar(bool isShown);

    // The element or gauge that a touch at this point would belong to.
    UIElement* firstElementAt(Point point) const;
    void touchBeginHandler(const TouchEvent& event) override;
    void touchMoveHandler(const TouchEvent& event) override;
    void touchEndHandler(const TouchEvent& event) override;
    void onDispose() override;

    BattleScene& gameScene;
    Ref<TouchUI> touchUI;
    std::array<Ref<ItemButton>, 4> btnSlots;

private:
    Ref<Button> addDrivingButton(Point at, const char* sprite, InputController::Way way);
    void addItemBar();
    void enableDriving(bool isOn);
    void dimSlots();
    ControlUI* capturedGauge(const TouchEvent& event);

    Ref<WindDisplay> wind_;
    Ref<Button> btnLeft_;
    Ref<Button> btnRight_;
    Ref<SpriteElement> itemBG_;
    Ref<Label> lbEnergy_;
    Ref<EnergyPoint> energyPoint_;
    std::vector<Ref<IDisplayObject>> energyRow_;
    int energy_ = 0;
    bool isBarOn_ = true;
    bool isItemUsed_ = false;
};

}  // namespace brakkon
