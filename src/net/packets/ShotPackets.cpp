// The messages that give missiles their tracks and their explosion points.

#include <fmt/core.h>

#include "engine/Debug.h"
#include "net/packets/Receiving.h"

namespace brakkon {
namespace {

using enum PacketCommand;

TrackInfo readTrack(ExByteArray& body) {
    return {body.readInt(), body.readInt(), body.readInt(), body.readShort(), body.readShort()};
}

// With HasStart the two start coordinates are on the wire between the sequence number and the
// position. Without it they are not sent, so nothing is read for them and they stay 0. The wrong
// choice would shift every value after them.
template <bool HasStart>
ExpInfo readExplosion(ExByteArray& body) {
    ExpInfo point{.sourceShotSequence = body.readInt(),
                  .fireStartX = HasStart ? body.readInt() : 0,
                  .fireStartY = HasStart ? body.readInt() : 0,
                  .explosionPosX = body.readInt(),
                  .explosionPosY = body.readInt(),
                  .explosionType = body.readShort()};
    for (int* side : {&point.explosionWidth, &point.explosionHeight}) {
        // The size is read for every type, since it is always sent, and only then dropped for
        // EXP_ETC. A sent 40 by 30 becomes 0 by 0 for that type and stays 40 by 30 for the others.
        const int sent = body.readShort();
        *side = point.explosionType == ExpInfo::EXP_ETC ? 0 : nonNegative(sent);
    }
    return point;
}

struct pkGAME_SHOT_FIRE_ERR : Received<GAME_SHOT_FIRE_ERR> {};

struct pkGAME_SHOT_FIRE_SND : Received<GAME_SHOT_FIRE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Each count stands directly before its own list. One track and two explosions arrive as
        // 1, the track, 2 and the two explosions, so the lists cannot be read in another order.
        const NetworkShotInfo shot{.tankOrderIndex = body.readByte(),
                                   .tankID = body.readShort(),
                                   .usedItem = body.readShort(),
                                   .tankPosX = body.readInt(),
                                   .tankPosY = body.readInt(),
                                   .tracks = readList(body.readByte(), body, readTrack),
                                   .explosions = readList(body.readByte(), body, readExplosion<false>)};
        // Written before the check below, so that a shot that is turned down still leaves its
        // numbers in the log.
        Debug::info(fmt::format("tank {} (model {}), item {}, at {}, {}: {} tracks, {} explosions",
                                shot.tankOrderIndex, shot.tankID, shot.usedItem, shot.tankPosX, shot.tankPosY,
                                shot.tracks.size(), shot.explosions.size()));
        // Checked before the layer is looked up, so the message fails the same way with or without
        // a match on screen, and shoot can count on at least one track.
        if (shot.tracks.empty()) throw PacketError("a shot without a track");
        if (auto* layer = gameLayer()) layer->shoot(shot);
    }
};

struct pkGAME_SHOT_EXTRA_FIRE_SND : Received<GAME_SHOT_EXTRA_FIRE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // An extra shot is known by its sequence number and carries neither a model nor a
        // position. An empty list of tracks is let through here, unlike for the first shot.
        const ExtraShotInfo shot{.tankOrderIndex = body.readByte(),
                                 .seq = body.readInt(),
                                 .type = body.readShort(),
                                 .tracks = readList(body.readByte(), body, readTrack),
                                 .explosions = readList(body.readByte(), body, readExplosion<false>)};
        if (auto* layer = gameLayer()) layer->setExtraFire(shot);
    }
};

struct pkGAME_CARPET_FIRE_SND : Received<GAME_CARPET_FIRE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // No tracks are sent for this kind. Each explosion brings its own starting point instead,
        // hence readExplosion with true.
        const CarpetFireInfo fire{.tankOrderIndex = body.readByte(),
                                  .sourceShotSeq = body.readInt(),
                                  .explosions = readList(body.readByte(), body, readExplosion<true>)};
        if (auto* layer = gameLayer()) layer->setCarpetFire(fire);
    }
};

}  // namespace

void addShotPackets(PacketSelecter& selecter) {
    selecter.add<pkGAME_SHOT_FIRE_ERR, pkGAME_SHOT_FIRE_SND, pkGAME_SHOT_EXTRA_FIRE_SND,
                 pkGAME_CARPET_FIRE_SND>();
}

}  // namespace brakkon
