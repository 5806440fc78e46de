/*
 * Animates the texts over tanks with two chained tweens for each point: a quick rise out of a
 * flash, then a pause and a fading rise. launch() counts the points under way, and the last to
 * finish disposes the object. The tweens change only the points; each render method copies them to
 * the sprite through standAt() before it draws.
 */
#include "battle/effects/FloatingText.h"

#include <cmath>

#include "battle/tank/Tank.h"
#include "engine/VexelView.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

// Overbright, so that it appears in a flash.
constexpr double kFlash = 10;
constexpr double kPopRise = 25;
constexpr double kPopSeconds = 0.2;

constexpr double kDigitWidth = 20;
constexpr double kDigitStagger = 0.05;
constexpr FloatingText::Timing kDigitTiming{.linger = 0.5, .fade = 0.2, .fadeRise = 25};
constexpr FloatingText::Timing kWordTiming{.linger = 0.5, .fade = 0.3, .fadeRise = 40};
constexpr FloatingText::Timing kEmoticonTiming{.linger = 2, .fade = 0.3, .fadeRise = 40};

constexpr Point kBubbleAboveTank{0, -30};
constexpr double kMarkerInset = 50;
constexpr Point kFaceFromMarker{0, 50};

// Keeps a coordinate that is in view and sets any other 50 inside the edge it lies beyond. On a
// side of 800, -10 gives 50, 900 gives 750, and 790 stays.
double broughtIntoView(double coordinate, double side) {
    if (coordinate < 0) return kMarkerInset;
    return coordinate > side ? side - kMarkerInset : coordinate;
}

}  // namespace

// The tweens write through the address of `point`, so it must not move or die before they end.
void FloatingText::launch(ExPoint& point, Point start, Timing timing) {
    point = ExPoint(start.x, start.y, kFlash);
    ++floating_;

    const auto fade = [this, &point, timing] {
        // This runs after the rise, so the fade starts from the risen height: a digit launched at
        // y 100 pops up to 75 and fades out at 50.
        platform().tweener().to(this, {.values = {{&point.y, point.y - timing.fadeRise}, {&point.alpha, 0}},
                                       .seconds = timing.fade,
                                       .ease = Ease::BounceOut,
                                       .delay = timing.linger,
                                       .onComplete = [this] {
                                           if (--floating_ == 0) dispose();
                                       }});
    };
    platform().tweener().to(this, {.values = {{&point.y, start.y - kPopRise}, {&point.alpha, 1}},
                                   .seconds = kPopSeconds,
                                   .ease = Ease::BounceOut,
                                   .delay = timing.delay,
                                   .onComplete = fade});
}

void FloatingText::standAt(const ExPoint& point) {
    position = point;
    alpha = point.alpha;
}

Damage::Damage(std::string_view sprite, std::string digits, Point centre)
    : FloatingText(sprite), digits_(std::move(digits)), points_(digits_.size()) {
    // Half the width to the left of the centre: three digits of 20 start 30 to the left.
    Point at = centre - Point{kDigitWidth * static_cast<double>(digits_.size()) / 2, 0};
    Timing timing = kDigitTiming;
    // The points got their final number in the initialiser, because growing the vector now would
    // move those that are already being tweened.
    for (ExPoint& point : points_) {
        launch(point, at, timing);
        at.x += kDigitWidth;
        timing.delay += kDigitStagger;
    }
}

void Damage::render(VexelView& view) {
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        // One sprite draws the whole number, changing its label and place for each digit.
        label = digits_[i];
        standAt(points_[i]);
        GameObject::render(view);
    }
}

DamageMessage::DamageMessage(std::string word, Point at) : FloatingText("DamageMessage", std::move(word)) {
    launch(point_, at, kWordTiming);
}

void DamageMessage::render(VexelView& view) {
    standAt(point_);
    GameObject::render(view);
}

Emoticon::Emoticon(int number, Tank& tank)
    : FloatingText("icon_emoticon", std::to_string(number)),
      tank_(&tank),
      face_(make<SpriteElement>("popup_emotion", label)) {
    // The marker reads the tank's position, so the bubble must not outlast the tank.
    tank.disposed.connect(this, [this] { dispose(); });
    launch(point_, tank.position + kBubbleAboveTank, kEmoticonTiming);
}

void Emoticon::render(VexelView& view) {
    standAt(point_);
    move(view);
    // The bubble's own position decides, not the tank's, so the marker can also appear for a tank
    // that is still in view.
    if (x() < 0 || x() > view._width || y() < 0 || y() > view._height) return renderMarker(view);
    // Undoes the zoom that move() has set, so the bubble keeps its size. GameObject::render()
    // would call move() again and bring the zoom back, hence the call to SpriteElement.
    scaleX = scaleY = 1;
    SpriteElement::render(view);
}

void Emoticon::renderMarker(VexelView& view) {
    const Point tank = tank_->absolutePosition();
    const Point marker{broughtIntoView(tank.x, view._width), broughtIntoView(tank.y, view._height)};

    pointer_->moveTo(marker);
    // The angle from the marker to the tank, in radians. When the tank is in view the two points
    // coincide and the angle is 0.
    pointer_->rotation = std::atan2(tank.y - marker.y, tank.x - marker.x);
    pointer_->alpha = face_->alpha = alpha;
    for (const char* part : {"bg", "light"}) {
        pointer_->label = part;
        pointer_->render(view);
    }
    face_->moveTo(marker + kFaceFromMarker);
    face_->render(view);
}

}  // namespace brakkon
