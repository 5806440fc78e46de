// Moves numbers to new values over time, one step a frame:
//
//     platform().tweener().to(this, {.values = {{&point_.y, top}}, .seconds = 0.2, .ease = Ease::BounceOut});
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "base/StableList.h"
#include "platform/Clock.h"

namespace brakkon {

enum class Ease { Linear, BounceOut, QuartOut, CircOut, ExpoOut };

// The part of the way that is done after the part `time` of the duration.
double ease(Ease curve, double time);

struct TweenPlan {
    struct Value {
        // Must live as long as the tween's owner. It starts from what it holds when the delay is over.
        double* variable;
        double end;
    };

    std::vector<Value> values;
    double seconds = 0;
    Ease ease = Ease::Linear;
    double delay = 0;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

class Tweener {
public:
    explicit Tweener(const Clock& clock);
    ~Tweener();

    Handle to(Owner* owner, TweenPlan plan);
    void step();

private:
    class Running;

    const Clock& clock_;
    StableList<std::shared_ptr<Running>> running_;
};

}  // namespace brakkon
