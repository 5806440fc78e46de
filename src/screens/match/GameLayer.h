// The match's object layer under the server's direction: the turn flow and the end (GameLayer.cpp), and the
// notices, which act at once or wait for the animation (GameLayerNotices.cpp).
#pragma once

#include "battle/BattleLayer.h"
#include "net/Listeners.h"
#include "screens/match/DefaultTank.h"

namespace brakkon {

class GameScene;
class GameUILayer;

class GameLayer final : public BattleLayer, public GameLayerListener {
public:
    // Keeps a reference to the scene, which therefore has to outlive the layer. The tanks are not
    // built here: GameScene::startGame() first makes both this layer and the HUD, and calls
    // createGame() after that.
    explicit GameLayer(GameScene& scene);

    // Builds the tanks. The scene's display must exist.
    void createGame();

    void waitTurn(int wid) override;
    void endCheck() override;
    void render() override;

    void changeTurn(int tank) override;
    void setTime(int tank, int seconds) override;
    void setBunji(int tank) override;
    void result(const std::shared_ptr<ResultInfo>& result) override;
    void setEnergy(int energy) override;
    void setLeaveCode() override;
    void leaveGame() override;

    void correct(const std::vector<CorrectInfo>& corrections) override;
    void move(int tank, int x, int y, int way) override;
    void moveError(int tank, int x, int y) override;
    // A function inherited from BattleLayer does not implement a virtual of the listener, which is
    // a separate base, so the call is forwarded by hand.
    void useItem(int tank, int itemIndex) override { BattleLayer::useItem(tank, itemIndex); }
    void showEmoticon(int wid, int emoticon) override;
    void shoot(const NetworkShotInfo& shot) override;
    void hpRepair(int tank, int healed, int hp) override;
    void setDistroy(const std::vector<int>& destroyed) override;
    void objectAction(const ObjectActionInfo& action) override;

    // These act at once or queue, by what they carry.
    void setExtraDamage(const DamageSubInfo& damage) override;
    void addBuff(const BuffInfo& buff) override;
    void setMineInfo(const MineInfo& mine) override;
    void explosionMine(const MineExplosionInfo& explosion) override;

    // This and the one-line overrides below only append to a queue, in order of arrival. No tank,
    // coin count or shot changes at the moment the notice comes in.
    void setDamage(const DamageInfo& damage) override { damageInfos.push_back(damage); }
    void addRemoveBuff(const BuffInfo& buff) override { removebuffs_.push_back(buff); }
    void setCoin(const GameCoinInfo& coins) override { gameCoinInfos.push_back(coins); }
    void setExtraFire(const ExtraShotInfo& shot) override { extraShots.push_back(shot); }
    void setCarpetFire(const CarpetFireInfo& fire) override { carpetFires.push_back(fire); }
    void teleport(const TeleportInfo& teleport) override { teleportInfos.push_back(teleport); }
    void drain(const DrainHPInfo& drain) override { drainInfos.push_back(drain); }

private:
    // One value holds the whole progress of the ending, so two of these states can never be set
    // together. A new layer starts in Playing.
    enum class EndStep { Playing, ResultHeld, Ending, FallenOut };

    // The cast is unchecked and holds only while the tanks in this layer are DefaultTank objects.
    // A null from tankAt() stays null through it, so callers test the result as they would test
    // tankAt().
    DefaultTank* matchTank(int tankOrderIndex) const {
        return static_cast<DefaultTank*>(tankAt(tankOrderIndex));
    }
    GameUILayer& hud() const;
    void beginTurn(Tank& tank);
    void onFallOutWaitOver();
    bool isAnimating() const;
    void checkMines(Tank& tank);

    GameScene& scene_;
    NoticeQueue<BuffInfo> removebuffs_;
    EndStep endStep_ = EndStep::Playing;
    std::shared_ptr<ResultInfo> result_;
    Handle fallOutWait_;
};

}  // namespace brakkon
