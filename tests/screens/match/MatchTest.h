// A match scene that is shown, with the test in the server's place: it hands the layer its notices, and reads
// the requests from the sandbox's journal. Tanks 0 and 2 are the player's.
#pragma once

#include "battle/map/GeoLayer.h"
#include "battle/missiles/FlightPath.h"
#include "data/WeaponList.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"
#include "screens/match/hud/GameUILayer.h"
#include "screens/startup/Preload.h"
#include "support/LinkedTest.h"

namespace brakkon::test {

// setUp() describes a match, load() builds its scene, start() adds level ground and beginTurn()
// hands out a turn; tests call them in that order, with start() making the first two calls itself
// when given nothing. layer() and tank() reach through the scene, so they can be used only once it
// has been loaded.
class MatchTest : public LinkedTest {
protected:
    static constexpr int kRival = 777;
    static constexpr int kGround = 700;
    static constexpr int kFullHp = 1000;

    MatchTest() {
        pushPreload();
        SpriteManager::getInstance().push("assets/sprite/loading_tank.spr", Source::Package);
        loadPushed();
        MyInfo::getInstance().gameEnergy = 10;
    }

    // Every tank is of that model, and carries these items.
    MatchSetup setUp(const char* model = "PinPointer",
                     const std::vector<int>& items = {item::kDoubleShot, item::kShield, item::kCounterAttack,
                                                      item::kEmpShot}) {
        MatchSetup setup{.mapID = 10};
        for (const int owner : {wid(), kRival}) {
            setup.users.push_back(
                std::make_shared<UserInfo>(UserInfo{.wid = owner, .avatar = 1, .nickname = "조종사"}));
        }
        for (const double x : {300, 700, 150, 1000}) {
            const auto info = std::make_shared<TankInfo>();
            info->tankID = TankList::getInstance().getTank(model)->id;
            info->setTd(TankList::getInstance().getTankForID(info->tankID, 0));
            for (const int index : items) {
                info->exwd.push_back(special(index));
                // Written through a pointer into the shared weapon list, so the value belongs to
                // the weapon and holds for each tank that carries it.
                special(index)->energy = 3;
            }
            // Taken before the tank is added, so it counts from 0 to 3 in the order of the
            // positions. Even numbers belong to the player, and 2 and 3 are the support tanks.
            info->tankOrderIndex = static_cast<int>(setup.tanks.size());
            info->ownerWid = info->tankOrderIndex % 2 == 0 ? wid() : kRival;
            info->isSubTank = info->tankOrderIndex >= 2;
            // One pixel above the ground, which is where a tank stands; shots therefore report
            // kGround - 1 as their height.
            info->startPosition = {x, kGround - 1};
            info->maxHP = kFullHp;
            setup.tanks.push_back(info);
        }
        return setup;
    }

    void load(MatchSetup setup) {
        scene = make<GameScene>(std::move(setup));
        scene->loadGameResource();
        settle();
    }

    // On level ground.
    void start(MatchSetup setup) {
        load(std::move(setup));
        shapeGround([](int) { return kGround; });
    }
    void start() { start(setUp()); }

    void shapeGround(const std::function<int(int x)>& topAt) {
        Bitmap image({1280, 1000});
        for (int x = 0; x < image.width(); ++x) {
            // Fills the column from its top down to the lower edge. A top of 1000 leaves it empty,
            // and a negative one would reach outside the image.
            for (int y = topAt(x); y < image.height(); ++y) image.row(y)[x] = 0xFF804020;
        }
        scene->geoLayer->setImage(image);
        // The tanks have to be placed again after the picture is exchanged, or they would keep
        // their stand on the old ground.
        layer().tankReset();
        step();
    }

    // Until the banner has gone and the camera has arrived.
    void beginTurn(int index) {
        // Sends tank 0 the hit points it already has, so damage from earlier turns is kept.
        layer().correct({{0, 0, 0, tank(0).hp(), kFullHp}});
        layer().changeTurn(index);
        advance(1500ms);
    }

    // Tank 0's shot to the right, which lands near tank 1.
    static NetworkShotInfo shot(int seq) {
        const TrackInfo track{seq, 300, 687, 45, 60};
        // Flies the same track through the game's own path, so the explosion in the notice lies
        // where the missile will come down.
        const FlightPath path({{300, 687}, track.fireAngle, track.firePower}, {1280, 1000});
        // Takes the first point at or below the ground. The result is used unchecked, so angle and
        // power must be such that the path gets there.
        const int x = static_cast<int>(
            std::ranges::find_if(path.points(), [](Point at) { return at.y >= kGround; })->x);
        return {.tankPosX = 300,
                .tankPosY = kGround - 1,
                .tracks = {track},
                .explosions = {{.sourceShotSequence = seq,
                                .explosionPosX = x,
                                .explosionPosY = kGround,
                                .explosionWidth = 10,
                                .explosionHeight = 10}}};
    }

    static DamageSubInfo hit(int target, int seq, int remainHP, int grade = 0) {
        // The damage follows from the hit points left: hit(1, 5, 877) carries 1000 - 877 = 123.
        return {.tankOrderIndex = target,
                .seq = seq,
                .damage = kFullHp - remainHP,
                .hitDecision = grade,
                .remainHP = remainHP};
    }

    bool awaitSprite(std::string_view key, std::string_view label = {}) {
        return runUntil([&] { return findSprite(key, label).has_value(); }, 5s);
    }

    // The last request of that opcode, as fields of these sizes in bytes.
    std::vector<int> lastSent(int opcode, std::initializer_list<int> sizes) {
        // An empty list makes the comparison fail with a readable message, where back() on no
        // frames would be undefined.
        if (sent(opcode) == 0) return {};
        ExByteArray body(server().journal().frames(opcode).back().payload);
        std::vector<int> fields;
        // Fields are read one after the other from the start, so none can be left out before the
        // last one wanted, though the rest of the body may be. Sizes are 1, 2 or 4, as whatever is
        // neither 1 nor 2 is read as an int.
        for (const int size : sizes)
            fields.push_back(size == 1 ? body.readByte() : size == 2 ? body.readShort() : body.readInt());
        return fields;
    }

    static WeaponData* special(int index) { return WeaponList::getInstance().getExWeapon(index, "Earth"); }
    GameLayer& layer() { return scene->layer(); }
    // Dereferenced without a check, so the index has to be one of the tanks in the match.
    Tank& tank(int index) { return *layer().tankAt(index); }

    Ref<GameScene> scene;
};

}  // namespace brakkon::test
