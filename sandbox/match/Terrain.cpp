/*
 * Answers where things come to rest on a map and cuts craters into it. Loading keeps one byte per
 * pixel, the picture's alpha, and every later question and crater works on that one array. Carving
 * turns an ellipse into a reach for each row and zeroes the pixels within it, so answers given
 * afterwards already count the holes.
 */
#include "sandbox/match/Terrain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <png.h>

namespace brakkon::sandbox {
namespace {

constexpr int kTileSize = 128;
constexpr std::size_t kBytesPerPixel = 4;

// For each row from the centre's outward, how far the ellipse reaches to either side; -1 for not at all.
// A midpoint walk from the top of the ellipse to its side, with the client's rounding.
std::vector<int> ellipseReaches(int a, int b) {
    if (b == 0) return {a};
    std::vector<int> reaches(b + 1, -1);
    const double a2 = a * a;
    const double b2 = b * b;
    const double sideways = -(a2 / 4 + a % 2 + b2);
    const double downward = -(b2 / 4 + b % 2 + a2);
    const double inside = -(b2 / 4 + b % 2);
    double error = -a2 * b;
    // With a = 2 and b = 1 the walk gives {2, 1}: five pixels in the centre's row, three in the
    // row above and in the row below.
    for (int x = 0, y = b; y >= 0 && x <= a;) {
        const bool staysInRow = error + b2 * x <= sideways || error + a2 * y <= inside;
        const bool staysInColumn = !staysInRow && error - a2 * y > downward;
        if (!staysInRow) reaches[y] = x;
        if (!staysInColumn) error += 2 * b2 * ++x;
        if (!staysInRow) error -= 2 * a2 * --y;
    }
    return reaches;
}

}  // namespace

double distance(Spot a, Spot b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Terrain::Terrain(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto check = [&](int result) {
        if (!result)
            throw std::runtime_error("Cannot read the terrain " + file.string() + ": " + image.message);
    };
    check(png_image_begin_read_from_file(&image, file.c_str()));
    // In this format alpha is the first of a pixel's four bytes, which is why the loop at the end
    // reads every fourth byte from 0.
    image.format = PNG_FORMAT_ARGB;
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    alpha_.resize(static_cast<std::size_t>(width_) * height_);
    Bytes pixels(alpha_.size() * kBytesPerPixel);
    check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    for (std::size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = pixels[i * kBytesPerPixel];
}

std::optional<Spot> Terrain::restingPlace(Spot spot) const {
    // The search starts at the top of the tile row: from y = 300 it starts at 256, so the answer
    // may lie above the given spot. A solid pixel in row 0 gives y = -1.
    for (int y = std::max(spot.y, 0) / kTileSize * kTileSize; y < height_; ++y) {
        if (isSolid({spot.x, y})) return Spot{spot.x, y - 1};
    }
    return std::nullopt;
}

void Terrain::carve(const Crater& crater) {
    craters_.push_back(crater);
    int rise = 0;
    // A reach of -1 clears nothing, and the centre's row is merely cleared twice.
    for (const int reach : ellipseReaches(crater.width, crater.height)) {
        clearRow({crater.centre.x, crater.centre.y - rise}, reach);
        clearRow({crater.centre.x, crater.centre.y + rise}, reach);
        ++rise;
    }
}

void Terrain::clearRow(Spot middle, int reach) {
    for (Spot spot{middle.x - reach, middle.y}; spot.x <= middle.x + reach; ++spot.x) {
        if (contains(spot)) alpha_[offset(spot)] = 0;
    }
}

}  // namespace brakkon::sandbox
