// A <sprite>: labels of frames, written as a ".spr" file of PNG pictures in which equal frames share one
// picture.
#pragma once

#include "pack/Drawing.h"
#include "pack/Recipe.h"

namespace brakkon::pack {

class SpriteRecipe : public Recipe {
public:
    SpriteRecipe(const Element& sprite, const Palette& palette);

    std::string fingerprint() const override;
    std::string bytes() const override;
    std::vector<Strip> preview() const override;

private:
    struct Frame {
        std::size_t drawing;
        int delay;
        std::string event;
    };

    struct Label {
        std::string name;
        std::vector<Frame> frames;
    };

    void addLabel(const std::string& names, const Element& label, const Framing& framing,
                  const Palette& palette);
    Frame readFrame(const Element& frame, const Framing& framing, const Palette& palette);
    std::vector<Strip::Shot> renderDrawings() const;

    Location where_;
    std::vector<Drawing> drawings_;
    std::vector<Label> labels_;
};

}  // namespace brakkon::pack
