// What a match costs: a frame at its busiest, a carpet bombing and a crater.
#include <ctime>

#include "Comparison.h"
#include "battle/map/GeoLayer.h"
#include "battle/missiles/MissileFactory.h"
#include "data/MapList.h"
#include "data/UserInfo.h"
#include "data/WeaponList.h"
#include "engine/VexelView.h"
#include "platform/Gpu.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"
#include "screens/startup/Preload.h"
#include "support/PageHarness.h"
#include "support/SpriteBuilder.h"

namespace brakkon::bench {
namespace {

constexpr int kDesert = 10;
constexpr int kTopLevel = 30;
constexpr int kCarpetBombing = 17;

MatchSetup fourTanks(int attackLevel) {
    MatchSetup setup{.mapID = kDesert};
    for (const int wid : {0, 1})
        setup.users.push_back(std::make_shared<UserInfo>(UserInfo{.wid = wid, .nickname = "조종사"}));
    for (const double x : {500, 760, 380, 900}) {
        const auto tank = std::make_shared<TankInfo>();
        tank->tankID = TankList::getInstance().getTank("Balancer")->id;
        tank->setTd(TankList::getInstance().getTankForID(tank->tankID, 0));
        tank->tankOrderIndex = static_cast<int>(setup.tanks.size());
        tank->ownerWid = tank->tankOrderIndex % 2;
        tank->startPosition = {x, 600};
        tank->maxHP = 1000;
        tank->tankAttackLevel = attackLevel;
        tank->exwd = {WeaponList::getInstance().getExWeapon(kCarpetBombing, "Earth")};
        setup.tanks.push_back(tank);
    }
    return setup;
}

// A match at the player's first turn, with every frame rasterised.
struct Arena {
    explicit Arena(int attackLevel) {
        pushPreload();
        scene = make<GameScene>(fourTanks(attackLevel));
        scene->loadGameResource();
        game.settle();
        scene->layer().changeTurn(0);
        game.advance(2s);
        veil.setImage(test::solidBitmap({game.view->_width, game.view->_height}, 0x80402010));
        gpu.setRasterising(true);
    }

    void drawVeil() {
        game.view->draw(veil, Placement{});
        gpu.finish();
    }

    test::PageHarness game;
    Gpu& gpu = platform().gpu();
    Ref<GameScene> scene;
    TextureElement veil;
};

// All four tanks, the whole display, and always an explosion and its damage number.
void MatchFrame(benchmark::State& state) {
    Arena arena(0);
    GameLayer& layer = arena.scene->layer();
    Tank& shooter = layer.turnTank();
    Tank& target = *layer.tankAt(1);
    // The clock stands still from here on, so the number stays.
    target.addDamage(-128, true, "great");
    Ref<Missile> shell;

    const auto frame = [&] {
        if (!shell || shell->isDisposed()) {
            shell = makeMissileOf(shooter, shooter.defaultWd.sprName, shooter.defaultWd);
            layer.missiles.append(shell);
            shell->hitPoint(target.position);
        }
        arena.gpu.clear();
        arena.game.view->render();
        arena.gpu.finish();
    };
    compare(state, 6, frame, [&] { arena.drawVeil(); });
}
BENCHMARK(MatchFrame)->Apply(asComparison);

// Launches a carpet bombing at tank 1, with a hit and coins for every bomb.
Ref<Missile> launchCarpet(GameScene& scene, const WeaponData& weapon) {
    constexpr int kLead = 1;
    constexpr TrackInfo kTrack{kLead, 500, 700, 60, 55};
    constexpr int kTargetX = 760;
    const int ground = scene.geoLayer->getTopPoint(kTargetX, 0);
    GameLayer& layer = scene.layer();

    CarpetFireInfo carpet{.sourceShotSeq = kLead};
    for (int seq = kLead; const MissileInfo& row : weapon.missileinfos) {
        const int x = kTargetX + static_cast<int>(row.x);
        carpet.explosions.push_back(
            {++seq, x - 110, 440, x, 740, ExpInfo::EXP_EXPLOSION, weapon.w, weapon.h});
        layer.setDamage(
            {.damages = {
                 {.tankOrderIndex = 1, .seq = seq, .damage = 220, .hitDecision = 3, .remainHP = 500}}});
        layer.setCoin({.shotSequence = seq, .targetTankOrderIndex = 1, .coinGrade = {3, 2, 1, 1}});
    }
    layer.setCarpetFire(carpet);
    layer.resetDamageCounts();

    const Ref<Missile> lead = makeMissileOf(layer.turnTank(), weapon.name, weapon);
    lead->setTrack(kTrack);
    lead->explosions = {{.explosionPosX = kTargetX, .explosionPosY = ground}};
    layer.missiles.append(lead);
    scene.camera.setTarget(*lead);
    return lead;
}

// The worst frame from the launch to the end of the last explosion, at the highest attack level.
void CarpetBombing(benchmark::State& state) {
    Arena arena(kTopLevel);
    const WeaponData& weapon = *arena.scene->tanks[0]->exwd[0];
    const auto worstFrame = [&] {
        double worst = 0;
        for (const auto lead = launchCarpet(*arena.scene, weapon); !lead->isDisposed();) {
            // Processor time, or the worst frame would be the one in which another program had the core.
            const std::clock_t start = std::clock();
            arena.game.step();
            arena.gpu.finish();
            worst = std::max(worst, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
        if (!arena.scene->layer().carpetFires.empty()) state.SkipWithError("No bomb has fallen.");
        return worst;
    };
    compareTimed(state, 10, worstFrame, [&] { arena.drawVeil(); });
}
BENCHMARK(CarpetBombing)->Apply(asComparison);

// Each crater touches four tiles of a solid square map, whose side is the argument.
void Crater(benchmark::State& state) {
    test::ViewHarness game;
    const int side = static_cast<int>(state.range(0));
    const MapData colours{.color1 = -1, .color2 = -1};
    MapView map;
    const auto ground = make<GeoLayer>(map, colours);
    ground->setImage(test::solidBitmap({side, side}, 0xFF804020));

    constexpr int kTile = GeoLayer::TILE_SIZE;
    const Bitmap tile = test::solidBitmap({kTile, kTile}, 0xFF804020);
    std::array<TextureElement, 4> textures;
    for (TextureElement& texture : textures) texture.setImage(tile);
    Gpu& gpu = platform().gpu();

    const int corners = side / kTile - 1;
    int count = 0;
    const auto carve = [&] {
        ground->drawExplosion((count % corners + 1) * kTile, (count / corners % corners + 1) * kTile, 60, 60);
        ++count;
        gpu.finish();
    };
    compare(state, 2, carve, [&] {
        for (TextureElement& texture : textures) gpu.updateTexture(*texture.tex, tile);
        gpu.finish();
    });
}
BENCHMARK(Crater)->Apply(asComparison)->Arg(1024)->Arg(4096);

}  // namespace

}  // namespace brakkon::bench
