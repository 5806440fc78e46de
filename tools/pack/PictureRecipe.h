// A <picture> or a <terrain>: one drawing written as a PNG file. A terrain's ground is made fully opaque,
// because tanks stand only on pixels that are.
#pragma once

#include "pack/Drawing.h"
#include "pack/Recipe.h"

namespace brakkon::pack {

class PictureRecipe : public Recipe {
public:
    PictureRecipe(const Element& element, const Palette& palette)
        : drawing_(element, Framing().refinedBy(element), palette), isTerrain_(element.tag == "terrain") {
        element.allowOnly({"path", "size"});
        element.require("size");
    }

    std::string fingerprint() const override { return drawing_.fingerprint() + (isTerrain_ ? "solid" : ""); }
    std::string bytes() const override { return render().png(); }
    std::vector<Strip> preview() const override { return {{"picture", {{render(), 0, 0, {}}}}}; }

private:
    Picture render() const {
        Picture picture = drawing_.render();
        if (isTerrain_) picture.solidify();
        return picture;
    }

    Drawing drawing_;
    bool isTerrain_;
};

}  // namespace brakkon::pack
