// The tanks and everything else on the map, with the server's notices that wait to be shown. The match adds
// the server's turn flow to it, the lesson its judge.
#pragma once

#include "battle/GameObject.h"
#include "battle/NoticeQueue.h"
#include "battle/ObjectList.h"
#include "battle/mines/IMine.h"
#include "battle/tank/Tank.h"
#include "engine/IDisplayLayer.h"
#include "net/MatchRecords.h"

namespace brakkon {

class BattleScene;

class BattleLayer : public IDisplayLayer {
public:
    // A tank's turnEnd() calls both; a mine's explosion ends with the second.
    virtual void waitTurn(int wid) = 0;
    virtual void endCheck() = 0;

    // Null for an order index that the battle lacks.
    Tank* tankAt(int tankOrderIndex) const;
    Tank& turnTank() const { return *tankAt(turn); }

    // Gives the tank the special weapon of that item index, if it carries it.
    void useItem(int tankOrderIndex, int itemIndex);
    // Lets every tank settle on the ground as it now is.
    void tankReset();
    // The next damage number of each tank stands in the first place again.
    void resetDamageCounts();
    // Sets off the mines whose notices had to wait for the end of an explosion.
    void explosionDummyMine();

    // Shows the damage on the side away from the attacker, and sets the hit points that remain.
    void applyHit(const DamageSubInfo& hit, const Tank& attacker, const std::string& gradeWord = "");
    // These apply what has been queued for a missile's or mine's sequence.
    void applyCoins(int seq);
    void applyBuffs(int seq);

    void render() override;

    // By order index.
    std::vector<Ref<Tank>> tanks;
    // Always a tank of the list.
    int turn = 0;
    // Seconds left in the turn; no tank drives at 0.
    int time = 12;

    // Bottom to top.
    ObjectList<IMine> mines;
    ObjectList<GameObject> interceptors;
    ObjectList<GameObject> particles;
    ObjectList<GameObject> missiles;
    ObjectList<GameObject> damages;
    ObjectList<GameObject> emoticons;

    NoticeQueue<DamageInfo> damageInfos;
    NoticeQueue<DamageSubInfo> extraDamageInfos;
    NoticeQueue<BuffInfo> buffInfos;
    NoticeQueue<GameCoinInfo> gameCoinInfos;
    NoticeQueue<ExtraShotInfo> extraShots;
    NoticeQueue<CarpetFireInfo> carpetFires;
    NoticeQueue<MineInfo> mineInfos;
    NoticeQueue<TeleportInfo> teleportInfos;
    NoticeQueue<DrainHPInfo> drainInfos;
    NoticeQueue<MineExplosionInfo> minesDummy;

protected:
    explicit BattleLayer(BattleScene& scene);

    IMine* mineOf(int seq) const;
    void onDispose() override;

    BattleScene& gameScene;

private:
    Ref<GameObject> goTurn_ = make<GameObject>("turn_pin", "turn");
};

}  // namespace brakkon
