// The referee's own ground: which pixels of the map are solid. It must carve and answer exactly as the
// client's terrain does, or the two would disagree on where a tank stands.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/Bytes.h"

namespace brakkon::sandbox {

// A map pixel; y grows downward.
struct Spot {
    int x = 0;
    int y = 0;

    friend bool operator==(Spot, Spot) = default;
};

double distance(Spot a, Spot b);

struct Crater {
    Spot centre;
    // Semi-axes.
    int width = 0;
    int height = 0;

    friend bool operator==(const Crater&, const Crater&) = default;
};

class Terrain {
public:
    // Throws std::runtime_error unless the file is a PNG picture.
    explicit Terrain(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isSolid(Spot spot) const { return contains(spot) && alpha_[offset(spot)] == kSolid; }
    // Where something at that spot comes to rest: just above the column's first solid pixel, counted from
    // the top of the spot's row of tiles. Nowhere over a chasm.
    std::optional<Spot> restingPlace(Spot spot) const;

    void carve(const Crater& crater);
    const std::vector<Crater>& craters() const { return craters_; }

private:
    static constexpr std::uint8_t kSolid = 0xFF;

    bool contains(Spot spot) const {
        return spot.x >= 0 && spot.x < width_ && spot.y >= 0 && spot.y < height_;
    }
    std::size_t offset(Spot spot) const { return static_cast<std::size_t>(spot.y) * width_ + spot.x; }
    void clearRow(Spot middle, int reach);

    int width_ = 0;
    int height_ = 0;
    Bytes alpha_;
    std::vector<Crater> craters_;
};

}  // namespace brakkon::sandbox
