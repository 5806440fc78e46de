/*
 * Reads colours and gradients from text and writes them back. Paint::parse() replaces a palette
 * name by its entry, then reads one hex colour or calls itself for each stop of a gradient.
 * Channels may be fractions in between; text() rounds them and writes a form that parse() accepts.
 */
#include "pack/Paint.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "pack/Element.h"
#include "pack/Words.h"

namespace brakkon::pack {
namespace {

Colour parseHex(std::string_view text) {
    std::string digits;
    // Up to four digits are a short form in which each is doubled: "#f80" becomes "ff8800", and
    // then "ff" is added for full opacity.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw ValueError(fmt::format("'{}' is not a colour", text));
    }
    Colour colour;
    for (std::size_t i = 0; i < colour.rgba.size(); ++i)
        colour.rgba[i] = std::stoi(digits.substr(2 * i, 2), {}, 16);
    return colour;
}

}  // namespace

Colour Colour::mixedWith(const Colour& other, double share) const {
    Colour mixed;
    for (std::size_t i = 0; i < rgba.size(); ++i) mixed.rgba[i] = std::lerp(rgba[i], other.rgba[i], share);
    return mixed;
}

std::string Colour::text() const {
    std::string hex = "#";
    for (const double channel : rgba)
        hex += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 255.0)));
    return hex;
}

Paint Paint::parse(std::string_view text, const Palette& palette) {
    if (const auto entry = palette.find(text); entry != palette.end()) text = entry->second;
    if (text.starts_with('#')) return {"", {parseHex(text)}};

    const auto words = split(text, "(), ");
    if (words.size() < 3 || (words[0] != "grad" && words[0] != "hgrad" && words[0] != "radial")) {
        throw ValueError(fmt::format("'{}' is not a colour, a gradient or a name from the palette", text));
    }
    Paint paint{words[0], {}};
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // A palette name may stand for a gradient, and then all its stops are inserted here: with
        // sky as "grad(#111,#222)", "grad(sky,#333)" has three.
        std::ranges::copy(parse(*word, palette).stops, std::back_inserter(paint.stops));
    }
    return paint;
}

std::string Paint::text() const {
    if (gradient.empty()) return stops.front().text();
    std::string result = gradient + '(';
    for (const Colour& stop : stops) result += stop.text() + ',';
    result.back() = ')';
    return result;
}

}  // namespace brakkon::pack
