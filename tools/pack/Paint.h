// Colours and gradients as manifests write them: "#rgb", "#rrggbb", "#rrggbbaa", a name from the palette, or
// "grad(...)", "hgrad(...)" and "radial(...)" around two or more of those.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon::pack {

using Palette = std::map<std::string, std::string, std::less<>>;

struct Colour {
    std::array<double, 4> rgba{};  // 0 to 255 each.

    Colour mixedWith(const Colour& other, double share) const;
    std::string text() const;
};

struct Paint {
    std::string gradient;  // "grad", "hgrad" or "radial"; empty for a plain colour.
    std::vector<Colour> stops;

    static Paint parse(std::string_view text, const Palette& palette);
    std::string text() const;
};

}  // namespace brakkon::pack
