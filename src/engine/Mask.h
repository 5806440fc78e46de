// Drawing part of a picture. A mask clips along one axis, and cuts a picture at one edge only.
#pragma once

#include "base/Geometry.h"
#include "base/WeakRef.h"
#include "engine/DisplayBase.h"

namespace brakkon {

// Which part of a picture is drawn: all of it, or its left, right, top or bottom part.
enum class Direction { NONE, LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

enum class MaskType { MASK_TYPE_V = 1, MASK_TYPE_H };

// What a mask leaves of a picture.
struct MaskCut {
    // A sliver is not drawn at all.
    bool isVisible() const { return fraction >= 0.1; }

    double fraction = 1;
    Direction direction = Direction::NONE;
};

struct Mask {
    // For a picture that is drawn `offset` away from `position`. Without an owner the mask's rectangle is
    // measured from `defaultOrigin`.
    MaskCut cut(Point position, Point offset, Size picture, Point defaultOrigin) const;

    Rect rect;
    MaskType type = MaskType::MASK_TYPE_H;
    WeakRef<IDisplayBase> owner;
};

// Turns a part of a picture into the part of the texture at whose top left the picture lies.
double textureFraction(MaskCut part, Size picture, Size texture);

// Toward zero.
double cutToThreeDecimals(double value);

}  // namespace brakkon
