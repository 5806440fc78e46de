/*
 * Writes a PNG of a slab split by a chasm as the terrain of map 1, then restarts the services and
 * certifies two clients. A test goes from startDuel() through load() to aiming, with awaitAiming()
 * advancing time, and then acts through fire() and win().
 */
#include "MatchFixture.h"

#include <png.h>

namespace brakkon::test {

MatchFixture::MatchFixture() {
    options.resources = folder.path() / "resources";
    const auto file = options.resources / "files/map/geo/pluto_01.geo";
    std::filesystem::create_directories(file.parent_path());
    // Grey and alpha.
    std::vector<std::uint16_t> pixels(kWidth * kHeight);
    // Opaque ground fills x 0 to 599 and 680 to 1279; sky and chasm keep the vector's zeros, so
    // their alpha is 0.
    for (int y = kGroundTop; y < kHeight; ++y) {
        std::fill_n(&pixels[y * kWidth], kChasmLeft, 0xFFFF);
        std::fill_n(&pixels[y * kWidth + kChasmRight], kWidth - kChasmRight, 0xFFFF);
    }
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = PNG_FORMAT_GA};
    png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr);

    restart();
    services->matches() = {.seed = 1, .map = 1, .wind = 0, .firstSeat = 0};
    first.emplace(*this, wid).certify();
    second.emplace(*this, services->registerPlayer(2)).certify();
    first->clear();
    second->clear();
}

void MatchFixture::load(const std::vector<GameClient*>& players) {
    for (GameClient* player : players) {
        player->await(2300);
        player->send(Message(2301));
    }
    awaitAiming();
    for (GameClient* player : players) player->clear();
}

void MatchFixture::startDuel() {
    first->join();
    second->join();
    load({&*first, &*second});
}

void MatchFixture::awaitAiming() {
    for (int step = 0; match().phase() != Match::Phase::Aiming; ++step) {
        // A stuck match throws after 1000 passes instead of looping for ever.
        if (step == 1000) throw std::runtime_error("The match has stalled.");
        pass(50);
    }
}

void MatchFixture::fire(GameClient& player, Aim aim) {
    const Tank& shooter = match().turnTank();
    player.send(Message(2340)
                    .i8(shooter.index)
                    .i32(shooter.position.x)
                    .i32(shooter.position.y)
                    .i16(aim.angle)
                    .i16(aim.power));
}

void MatchFixture::win(GameClient& player) {
    // Seat 0 owns tanks 0 and 2, seat 1 owns 1 and 3, so a single damaging hit finishes that side.
    const int enemy = 1 - match().turnTank().seat();
    tank(enemy).hp = 1;
    tank(enemy + 2).hp = 0;
    fire(player, match().aimAt(enemy));
}

}  // namespace brakkon::test
