// The missiles that call something down from the sky, as the server has laid it out in a carpet-fire notice.
#pragma once

#include "battle/missiles/LeadMissile.h"

namespace brakkon {

class CarpetMissile : public LeadMissile {
public:
    using LeadMissile::LeadMissile;

protected:
    // Hides the lead and takes its notice; the kind then calls its volley.
    void startHitProcess(Point at) override;
    virtual void callVolley(Point at) = 0;

    // One for each child; none if no notice has come.
    std::vector<ExpInfo> records;
};

// Calls an aimed bomb for each of the weapon's missile rows.
class BombingMissile : public CarpetMissile {
public:
    using CarpetMissile::CarpetMissile;

protected:
    void callBombs(Point at, double speed);
    // The lead itself leaves no crater, even if it ends without having landed.
    void explosionNetwork() override;
};

// Stays as a marker while its bombs fall.
class CarpetBombingMissile final : public BombingMissile {
public:
    using BombingMissile::BombingMissile;

private:
    void callVolley(Point at) override;
};
template <>
struct MissileOf<"CarpetBombingMissile"> : std::type_identity<CarpetBombingMissile> {};

class PinpointedBombMissile final : public BombingMissile {
public:
    using BombingMissile::BombingMissile;

private:
    void callVolley(Point at) override;
};
template <>
struct MissileOf<"PinpointedBombMissile"> : std::type_identity<PinpointedBombMissile> {};

// Opens a gate at the starts of its first two beams.
class PhotonTorrentMissile final : public BombingMissile {
public:
    using BombingMissile::BombingMissile;

    void render(VexelView& view) override;

private:
    void callVolley(Point at) override;

    std::vector<Ref<GameObject>> gates_;
};
template <>
struct MissileOf<"PhotonTorrentMissile"> : std::type_identity<PhotonTorrentMissile> {};

// Drops all of its bombs at once.
class DualDropMissile final : public CarpetMissile {
public:
    using CarpetMissile::CarpetMissile;

private:
    void callVolley(Point at) override;
};
template <>
struct MissileOf<"DualDropMissile"> : std::type_identity<DualDropMissile> {};

// Calls one satellite after another.
class StriderMissile final : public CarpetMissile {
public:
    using CarpetMissile::CarpetMissile;

private:
    void callVolley(Point at) override;
};
template <>
struct MissileOf<"StriderMissile"> : std::type_identity<StriderMissile> {};

// Calls its satellites at once. Without a server it places them itself.
class UpperAttackMissile final : public CarpetMissile {
public:
    using CarpetMissile::CarpetMissile;

private:
    void callVolley(Point at) override;
};
template <>
struct MissileOf<"UpperAttackMissile"> : std::type_identity<UpperAttackMissile> {};

}  // namespace brakkon
