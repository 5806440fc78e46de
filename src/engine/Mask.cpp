#include "engine/Mask.h"

#include "base/Numbers.h"

namespace brakkon {
namespace {

struct Span {
    double start;
    double length;

    double end() const { return start + length; }
};

// The offset counts in how much is left, but not in which edge cuts.
MaskCut cutSpan(Span mask, Span picture, double offset, Direction keepStart, Direction keepEnd) {
    const double covered = mask.start - (picture.start + offset);
    if (mask.start >= picture.start) {
        return {mask.start > picture.end() ? 0 : (picture.length - covered) / picture.length, keepEnd};
    }
    if (mask.end() > picture.end()) return {1, keepStart};
    return {mask.end() < picture.start ? 0 : (mask.length + covered) / picture.length, keepStart};
}

}  // namespace

MaskCut Mask::cut(Point position, Point offset, Size picture, Point defaultOrigin) const {
    const Point origin = Point{rect.x, rect.y} + (owner ? owner->absolutePosition() : defaultOrigin);
    if (type == MaskType::MASK_TYPE_V) {
        return cutSpan({origin.y, rect.height}, {position.y, static_cast<double>(picture.height)}, offset.y,
                       Direction::TOP_TO_BOTTOM, Direction::BOTTOM_TO_TOP);
    }
    return cutSpan({origin.x, rect.width}, {position.x, static_cast<double>(picture.width)}, offset.x,
                   Direction::LEFT_TO_RIGHT, Direction::RIGHT_TO_LEFT);
}

double textureFraction(MaskCut part, Size picture, Size texture) {
    const double width = texture.width;
    const double height = texture.height;
    switch (part.direction) {
        case Direction::LEFT_TO_RIGHT:
            return part.fraction * picture.width / width;
        case Direction::RIGHT_TO_LEFT:
            return part.fraction * picture.width / width + (width - picture.width) / width;
        case Direction::TOP_TO_BOTTOM:
            return part.fraction * picture.height / height;
        case Direction::BOTTOM_TO_TOP:
            return part.fraction * picture.height / height + (height - picture.height) / height;
        case Direction::NONE:
            break;
    }
    return part.fraction;
}

double cutToThreeDecimals(double value) {
    return toInt32(value * 1000) / 1000.0;
}

}  // namespace brakkon
