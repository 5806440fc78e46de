// One picture as a manifest describes it: a sprite's frame, a terrain or a plain picture.
#pragma once

#include <optional>
#include <string>

#include "pack/Element.h"
#include "pack/Paint.h"
#include "pack/Picture.h"

namespace brakkon::pack {

// How a drawing is cut out. A frame inherits it from its label, and a label from its sprite.
struct Framing {
    std::optional<Box> box;
    int originX = 0;
    int originY = 0;

    // This framing, changed by the element's `size`, `box` and `origin`.
    Framing refinedBy(const Element& element) const;
};

class Drawing {
public:
    Drawing(const Element& element, const Framing& framing, const Palette& palette);

    Picture render() const;
    const Framing& framing() const { return framing_; }

    // Equal for drawings that give the same picture at the same place.
    std::string fingerprint() const;

private:
    std::string svg_;
    Framing framing_;
    Location where_;
};

}  // namespace brakkon::pack
