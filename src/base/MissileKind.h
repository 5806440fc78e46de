// The kinds of missile that a weapon can fire, under the class names that the weapon catalogue gives them.
// The game flies each kind with a class of its own, and the sandbox's referee lands some kinds in a way of
// their own. Both know the kinds from this one list, so a name that either side misspells does not compile.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brakkon {

class MissileKind {
public:
    // As the catalogue spells them, misspellings included. The first is the plain shell.
    static constexpr auto kNames = std::to_array<std::string_view>({
        "DefaultMissile",
        "DelverMissile",
        "UpperAttackMissile",
        "StriderMissile",
        "DualDropMissile",
        "TickerMissile",
        "MiniNukeMissile",
        "CarpetBombingMissile",
        "PhotonTorrentMissile",
        "GuidedAmblishMissile",
        "TeleportMissile",
        "DrainMissile",
        "PoisionBomberMissile",
        "PinpointedBombMissile",
        "VolcanoMissile",
    });
    static constexpr std::size_t kCount = kNames.size();

    // The plain shell.
    constexpr MissileKind() = default;
    // Only a name of the list compiles.
    consteval MissileKind(const char* name) : index(indexOf(name)) {}

    // Nothing for a name that no kind bears.
    static constexpr std::optional<MissileKind> named(std::string_view name) {
        const auto found = std::ranges::find(kNames, name);
        if (found == kNames.end()) return std::nullopt;
        return at(found - kNames.begin());
    }

    // Every kind, in the order of the list.
    static constexpr std::array<MissileKind, kCount> all() {
        std::array<MissileKind, kCount> kinds;
        for (std::size_t i = 0; i < kCount; ++i) kinds[i] = at(i);
        return kinds;
    }

    constexpr std::string_view name() const { return kNames[index]; }

    friend constexpr auto operator<=>(const MissileKind&, const MissileKind&) = default;

    // Where the name stands in the list. It is public only so that a kind can be a template's argument.
    std::size_t index = 0;

private:
    static constexpr MissileKind at(std::size_t place) {
        MissileKind kind;
        kind.index = place;
        return kind;
    }

    static constexpr std::size_t indexOf(std::string_view name) {
        const std::optional<MissileKind> kind = named(name);
        if (!kind) throw "no kind of missile bears this name";
        return kind->index;
    }
};

}  // namespace brakkon
