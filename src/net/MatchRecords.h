// What the game server tells of a match. Tanks are named by their order index, and positions are map
// pixels. Every missile, object and mine explosion has a sequence number, by which its notices find it;
// 0 means at once. Counts and sizes are never negative; every other number is the server's word.
#pragma once

#include <array>
#include <vector>

namespace brakkon {

struct WeaponData;

struct CorrectInfo {
    int tankOrderIndex = 0;
    int posX = 0;
    int posY = 0;
    int currentHP = 0;
    int maxHP = 0;
};

// One missile's flight.
struct TrackInfo {
    int shotSequence = 0;
    int firePosX = 0;
    int firePosY = 0;
    int fireAngle = 0;  // Degrees: 0 is right, 90 up.
    int firePower = 0;
};

struct ExpInfo {
    enum Type { EXP_EXPLOSION, EXP_GUIDED, EXP_PASS, EXP_OBJECT, EXP_ETC };

    int sourceShotSequence = 0;
    int fireStartX = 0;  // Only a carpet's children have a start.
    int fireStartY = 0;
    int explosionPosX = 0;
    int explosionPosY = 0;
    int explosionType = EXP_EXPLOSION;
    int explosionWidth = 0;  // 0 by 0 for EXP_ETC.
    int explosionHeight = 0;
};

struct NetworkShotInfo {
    int tankOrderIndex = 0;
    int tankID = 0;
    int usedItem = 0;
    int tankPosX = 0;
    int tankPosY = 0;
    std::vector<TrackInfo> tracks;  // At least one.
    std::vector<ExpInfo> explosions;
};

// Missiles that the missile `seq` launches.
struct ExtraShotInfo {
    int tankOrderIndex = 0;
    int seq = 0;
    int type = 0;
    std::vector<TrackInfo> tracks;
    std::vector<ExpInfo> explosions;
};

// Bombs or beams that come down for the missile `sourceShotSeq`.
struct CarpetFireInfo {
    int tankOrderIndex = 0;
    int sourceShotSeq = 0;
    std::vector<ExpInfo> explosions;
};

struct DamageSubInfo {
    int type = 0;
    int tankOrderIndex = 0;  // The tank that is hit, in a DamageInfo.
    int seq = 0;
    int targetTankOrderIndex = 0;  // The tank that is hit, in an extra damage.
    int damage = 0;
    int extraDamage = 0;
    int hitDecision = 0;  // 0 for no word, then good, nice, great and awesome.
    int remainHP = 0;
};

struct ForceMoveInfo {
    int tankOrderIndex = 0;
    int bunji = 0;
    int posX = 0;
    int posY = 0;
};

struct DamageInfo {
    int tankOrderIndex = 0;              // The shooter.
    std::vector<DamageSubInfo> damages;  // At least one.
    std::vector<ForceMoveInfo> moves;
    bool isAnimationPlay = false;  // The shooter's avatar cuts in when the shot ends.
};

// An object that the missile `sourceSequence` places.
struct MineInfo {
    static constexpr int kMiniNuke = 2;
    static constexpr int kInterceptor = 3;

    int tankOrderIndex = 0;
    int sourceSequence = 0;
    int objectSequence = 0;
    int objectType = 0;
    int posX = 0;
    int posY = 0;
    int countNum = 0;
};

struct MineExplosionInfo {
    int tankOrderIndex = 0;  // May drive again afterwards.
    int seq = 0;
    int remove = 0;  // The mine that explodes.
    int newseq = 0;  // Its number from now on.
    int posX = 0;
    int posY = 0;
    int explosionWidth = 0;
    int explosionHeight = 0;
    int startX = 0;
    int startY = 0;
};

struct ObjectActionInfo {
    int seq = 0;
    int newseq = 0;
    int startX = 0;
    int startY = 0;
    int posX = 0;
    int posY = 0;
    int explosionWidth = 0;
    int explosionHeight = 0;
};

struct TeleportInfo {
    int iFireIndex = 0;
    int iSourceShotSequence = 0;
    int iFireTankPosX = 0;
    int iFireTankPosY = 0;
    int iTargetPosX = 0;
    int iTargetPosY = 0;
    std::vector<int> pullings;  // The tanks that go to the shooter's old place.
};

struct DrainHPInfo {
    int iSourceTankOrderIndex = 0;
    int iSourceShotSequence = 0;
    int iDrainHP = 0;
    int iFireTankHP = 0;
    std::vector<int> tankOrderIndexs;
};

struct BuffInfo {
    int iSourceTankOrderIndex = 0;
    int iSourceShotSequnce = 0;
    int iTargetTankOrderIndex = 0;
    WeaponData* wd = nullptr;  // Never null in a notice that is delivered.
};

struct GameCoinInfo {
    int tankOrderIndex = 0;
    int getWid = 0;
    int shotSequence = 0;
    int targetTankOrderIndex = 0;
    std::array<int, 4> coinGrade{};  // How many coins of each grade.
};

}  // namespace brakkon
