/*
 * Runs a match from the creation of the tanks to the result. changeTurn() prepares a turn and,
 * once the banner is done, beginTurn() starts its clock and frees the player's tank. The end is
 * steered by endStep_, because a result may arrive while shots, mines or the wait after a fall are
 * still running. result() holds it in that case, and endCheck() carries it out when the animation
 * is over.
 */
#include "screens/match/GameLayer.h"

#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "engine/SoundManager.h"
#include "net/CommunicationManager.h"
#include "net/Requests.h"
#include "screens/match/GameScene.h"
#include "screens/match/hud/GameUILayer.h"
#include "screens/match/hud/UserSlot.h"

namespace brakkon {
namespace {

constexpr int kSecondsPerTurn = 15;
// The last seconds tick.
constexpr int kTickingSeconds = 5;
constexpr const char* kTickSound = "/sound/etc/EF_CTime01.mus";
constexpr Millis kEndDelay = 1s;
constexpr Millis kFallOutWait = 3s;

void send(const IPacket& packet) {
    CommunicationManager::getInstance().send(packet);
}

}  // namespace

GameLayer::GameLayer(GameScene& scene) : BattleLayer(scene), scene_(scene) {}

GameUILayer& GameLayer::hud() const {
    return scene_.hud();
}

void GameLayer::createGame() {
    // The order of scene_.tanks is kept, since changeTurn() uses the place in the list as the
    // tank's number.
    for (const auto& info : scene_.tanks)
        tanks.push_back(make<DefaultTank>(scene_, info, hud().addSlot(*info)));
    turn = 1;

    hud().addLeagueMarks();
    for (const auto& tank : tanks) {
        if (tank->isMine()) hud().markOwnTank(scene_.toScreen(tank->position));
    }
    hud().banner().announceStart();
}

void GameLayer::changeTurn(int tank) {
    Tank* next = tankAt(tank);
    // An unknown tank number leaves the running turn untouched, buffs and slots included.
    if (!next) return;

    for (const BuffInfo& buff : removebuffs_.takeNewestFirst()) {
        if (Tank* target = tankAt(buff.iTargetTankOrderIndex)) target->removeBuff(*buff.wd);
    }
    for (int index = 0; index < std::ssize(tanks); ++index) {
        // A turn that ran out of time or was skipped has had no turnEnd().
        matchTank(index)->disarm();
        matchTank(index)->userSlot->setTurn(index == tank);
    }

    if (next->isMine()) {
        send(pkGAME_TANK_TURN_START(tank));
        scene_.setItemList(tank);
    }
    hud().prepareTurn(next->isMine());
    // Until the banner calls back, turn still names the tank of the turn before.
    hud().banner().announceTurn(next->isMine(), [this, next] { beginTurn(*next); });
}

void GameLayer::beginTurn(Tank& tank) {
    turn = tank.ti->tankOrderIndex;
    scene_.zoomIn(1);
    hud().showTurnTime();
    setTime(turn, kSecondsPerTurn);
    tank.setTurn();

    if (tank.isMine()) {
        tank.isTankMove = !tank.isStop;
        // A lost turn still counts toward the items' rest.
        hud().enableSlot(turn);
        // A stopped tank gives up its turn at once: its items are switched off and the server is
        // asked to skip.
        if (tank.isStop) {
            hud().disableSlot();
            return send(pkGAME_TURN_SKIP_REQ());
        }
    }
    hud().removeOwnTankMarks();
}

void GameLayer::setTime(int tank, int seconds) {
    const Tank* timed = tankAt(tank);
    if (!timed) return;
    time = seconds;
    hud().setTurnTime(seconds, timed->isMine());
    // Ticks at 5, 4, 3, 2 and 1, but not at 0.
    if (seconds > 0 && seconds <= kTickingSeconds) SoundManager::getInstance().play(kTickSound);
}

void GameLayer::waitTurn(int wid) {
    // Only the player whose number is given answers, and no longer once the match is ending.
    if (endStep_ == EndStep::Playing && wid == MyInfo::getInstance().wid) send(pkGAME_TURN_FIN());
}

void GameLayer::result(const std::shared_ptr<ResultInfo>& result) {
    result_ = result;
    result_->users = scene_.users;
    // A result that comes during the end delay still replaces the stored one, but does not start a
    // second ending.
    if (endStep_ == EndStep::Ending) return;

    // Has to be read before endStep_ is overwritten. A result in mid-shot is held until endCheck()
    // is called, whereas one that comes after the wait for a fall is due at once.
    const bool isDue = endStep_ != EndStep::Playing || !isAnimating();
    endStep_ = EndStep::ResultHeld;
    if (isDue) endCheck();
}

// Each of these ends with an endCheck().
bool GameLayer::isAnimating() const {
    return fallOutWait_.isActive() ||
           std::ranges::any_of(tanks, [](const auto& tank) { return tank->isShotRunning; }) ||
           mines.find([](const IMine& mine) { return mine.isGoingOff(); });
}

void GameLayer::endCheck() {
    // Without a held result this does nothing, so it may be called after any animation. Moving on
    // to Ending keeps a second call from scheduling gameEnd() twice.
    if (endStep_ != EndStep::ResultHeld) return;
    endStep_ = EndStep::Ending;
    scene_.isResult = true;
    // result_ is read when the delay is over, so energy or a leave code that arrives within that
    // second still reaches the result.
    platform().loop().after(kEndDelay, {this, [this] { scene_.gameEnd(result_); }});
}

void GameLayer::setBunji(int tank) {
    DefaultTank* fallen = matchTank(tank);
    if (!fallen) return;
    fallen->setHp(0);
    // Clears isLive before the check below, or the fallen tank would count as one of its owner's
    // that still fights.
    fallen->destroy();

    const auto fightsOn = [&](const auto& other) {
        return other->isLive && other->ti->ownerWid == fallen->ti->ownerWid;
    };
    // An owner with two tanks who loses one plays on, and no wait starts. A wait that is already
    // running is not started afresh by another fall.
    if (fallOutWait_.isActive() || std::ranges::any_of(tanks, fightsOn)) return;
    fallOutWait_ = platform().loop().after(kFallOutWait, {this, &GameLayer::onFallOutWaitOver});
}

void GameLayer::onFallOutWaitOver() {
    // If no result has come yet, this step is remembered so that result() ends the match without
    // waiting. If one is already held, the endCheck() below carries it out.
    if (endStep_ == EndStep::Playing) endStep_ = EndStep::FallenOut;
    endCheck();
}

void GameLayer::setEnergy(int energy) {
    // There is nothing to write to before the result has arrived, so an earlier value is dropped.
    if (result_) result_->hasEnergy = energy;
}

void GameLayer::setLeaveCode() {
    if (result_) result_->withFriend = ResultInfo::kFriendLeft;
}

void GameLayer::leaveGame() {
    navigator().openMainPage();
}

void GameLayer::render() {
    BattleLayer::render();
    for (const auto& tank : tanks) {
        // Only the player's own tanks are tested, so each client reports the mines that its own
        // tanks step on.
        if (tank->isMine()) checkMines(*tank);
    }
}

// The tank stands still until the server has answered with the mine's explosion.
void GameLayer::checkMines(Tank& tank) {
    const IMine* mine = mines.find([&](IMine& candidate) { return candidate.checkMine(tank.position); });
    if (!mine) return;
    tank.isTankMove = false;
    // The position goes out before the mine request, so the server has the place where the tank
    // stopped first.
    tank.reportPosition(tank.position);
    send(pkGAME_STEP_ON_MINE_REQ(turn, mine->seq, tank.position));
}

}  // namespace brakkon
