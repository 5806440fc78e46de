// The coach's hand, which aims and fires through the same controls as the player's finger.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "screens/tutorial/TutorialTank.h"

namespace brakkon {

class LessonOverlay;
class TutorialScene;

class Demonstration {
public:
    // On an 800x480 view.
    struct Drag {
        Point from;
        Point to;
    };

    Demonstration(TutorialScene& scene, LessonOverlay& overlay) : scene_(scene), overlay_(overlay) {}

    // The three stages, on the armed tank whose turn it is.
    void hold(Drag drag);
    void pull(std::function<void()> onPulled);
    void release();

private:
    TutorialControlUI& gauge() const;
    void moveHand();

    TutorialScene& scene_;
    LessonOverlay& overlay_;
    // In the view's coordinates.
    Point start_;
    Point finger_;
    Point end_;
};

}  // namespace brakkon
