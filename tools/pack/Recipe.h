// How one output file is made. Reading a recipe is cheap; making its bytes is the work that the packer
// avoids.
#pragma once

#include <string>
#include <vector>

#include "pack/Picture.h"

namespace brakkon::pack {

// What the contact sheet shows of a recipe: a row of pictures under a caption.
struct Strip {
    struct Shot {
        Picture picture;
        int x = 0;  // From the drawing position to the picture's left edge.
        int y = 0;
        std::string note;
    };

    std::string caption;
    std::vector<Shot> shots;
};

class Recipe {
public:
    virtual ~Recipe() = default;

    // Changes whenever the bytes would.
    virtual std::string fingerprint() const = 0;
    virtual std::string bytes() const = 0;
    virtual std::vector<Strip> preview() const { return {}; }
};

}  // namespace brakkon::pack
