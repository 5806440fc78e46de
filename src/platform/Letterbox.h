// Fits the stage into a window of any shape: as large as it goes, centred, with black bars for the rest.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"

namespace brakkon {

class Letterbox {
public:
    Letterbox(Size stage, Size window) : stage_(stage) {
        const double zoom = std::min(1.0 * window.width / stage.width, 1.0 * window.height / stage.height);
        const double width = std::max(std::round(stage.width * zoom), 1.0);
        const double height = std::max(std::round(stage.height * zoom), 1.0);
        area_ = {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width,
                 height};
    }

    // The stage's place in the window, in whole pixels.
    const Rect& area() const { return area_; }

    // A point in the bars gives the nearest point of the stage.
    Point toStage(Point inWindow) const {
        return {std::clamp((inWindow.x - area_.x) * stage_.width / area_.width, 0.0, stage_.width - 1.0),
                std::clamp((inWindow.y - area_.y) * stage_.height / area_.height, 0.0, stage_.height - 1.0)};
    }

private:
    Size stage_;
    Rect area_;
};

}  // namespace brakkon
