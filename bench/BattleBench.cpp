// What a match costs: a frame at its busiest, and a crater.
#include "Comparison.h"
#include "battle/map/GeoLayer.h"
#include "battle/missiles/MissileFactory.h"
#include "data/MapList.h"
#include "data/UserInfo.h"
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

MatchSetup fourTanks() {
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
        setup.tanks.push_back(tank);
    }
    return setup;
}

// All four tanks, the whole display, and always an explosion and its damage number.
void MatchFrame(benchmark::State& state) {
    test::PageHarness game;
    pushPreload();
    const auto scene = make<GameScene>(fourTanks());
    scene->loadGameResource();
    game.settle();
    scene->layer().changeTurn(0);
    game.advance(2s);

    Tank& shooter = scene->layer().turnTank();
    Tank& target = *scene->layer().tankAt(1);
    // The clock stands still from here on, so the number stays.
    target.addDamage(-128, true, "great");
    Ref<Missile> shell;

    TextureElement veil;
    veil.setImage(test::solidBitmap({game.view->_width, game.view->_height}, 0x80402010));
    Gpu& gpu = platform().gpu();
    gpu.setRasterising(true);

    const auto frame = [&] {
        if (!shell || shell->isDisposed()) {
            shell = makeMissileOf(shooter, shooter.defaultWd.sprName, shooter.defaultWd);
            scene->layer().missiles.append(shell);
            shell->hitPoint(target.position);
        }
        gpu.clear();
        game.view->render();
        gpu.finish();
    };
    compare(state, 6, frame, [&] {
        game.view->draw(veil, Placement{});
        gpu.finish();
    });
}
BENCHMARK(MatchFrame)->Apply(asComparison);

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
