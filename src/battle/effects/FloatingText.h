// What pops up over a tank, lingers and floats away: damage numbers, grade words and emoticons. Each disposes
// itself when it has faded.
#pragma once

#include <vector>

#include "base/WeakRef.h"
#include "battle/GameObject.h"

namespace brakkon {

class Tank;

class FloatingText : public GameObject {
public:
    // In seconds and map pixels.
    struct Timing {
        double delay = 0;
        double linger = 0;
        double fade = 0;
        double fadeRise = 0;
    };

protected:
    using GameObject::GameObject;

    // Moves one of the object's points through its whole life. The object ends with the last of them.
    void launch(ExPoint& point, Point start, Timing timing);
    void standAt(const ExPoint& point);

private:
    int floating_ = 0;
};

// A number whose digits hop up one after another.
class Damage : public FloatingText {
public:
    Damage(std::string_view sprite, std::string digits, Point centre);

    void render(VexelView& view) override;

private:
    std::string digits_;
    std::vector<ExPoint> points_;
};

class DamageMessage : public FloatingText {
public:
    DamageMessage(std::string word, Point at);

    void render(VexelView& view) override;

private:
    ExPoint point_;
};

// A bubble over a tank. While that is out of sight, a marker at the view's edge points to it. It leaves
// with the tank.
class Emoticon : public FloatingText {
public:
    Emoticon(int number, Tank& tank);

    void render(VexelView& view) override;

private:
    void renderMarker(VexelView& view);

    // While the bubble is shown, never null.
    const WeakRef<Tank> tank_;
    const Ref<SpriteElement> pointer_ = make<SpriteElement>("emoti_user_bg");
    const Ref<SpriteElement> face_;
    ExPoint point_;
};

}  // namespace brakkon
