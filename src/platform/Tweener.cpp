/*
 * Moves variables along easing curves. Tweener::step reads the clock once and passes that time to
 * the running tweens, which work out their values from the time since creation, so uneven frames
 * do not add up to an error.
 */
#include "platform/Tweener.h"

#include <cmath>

namespace brakkon {
namespace {

// A fall and three ever smaller bounces, all arcs of the same parabola.
double bounceOut(double time) {
    struct Arc {
        double end;
        double apex;
        double height;
    };
    // Neighbouring arcs meet at the value 1, where the bounce touches the end. Time 0.5 gives
    // 1.375, in the second arc: 0.125 squared plus 0.75 is 0.765625.
    constexpr double kUnits = 2.75;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {kUnits, 2.625, 0.984375}};
    const double at = time * kUnits;
    for (const Arc& arc : kArcs) {
        if (at < arc.end) return (at - arc.apex) * (at - arc.apex) + arc.height;
    }
    return 1;
}

}  // namespace

double ease(Ease curve, double time) {
    // Without this ExpoOut would end at 1 - 2^-10, just short of its target.
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (curve) {
        case Ease::BounceOut:
            return bounceOut(time);
        case Ease::QuartOut:
            return 1 - left * left * left * left;
        case Ease::CircOut:
            return std::sqrt(1 - left * left);
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * time);
        case Ease::Linear:
            break;
    }
    return time;
}

class Tweener::Running final : public Activity {
public:
    Running(Tweener& tweener, Owner& owner, TweenPlan plan)
        : Activity(owner), tweener_(tweener), plan_(std::move(plan)), created_(tweener.clock_.tick()) {}

    void step(Millis now) {
        const double elapsed = std::chrono::duration<double>(now - created_).count() - plan_.delay;
        if (elapsed < 0) return;
        // With zero seconds this is true at once, so the division below is never reached.
        const bool isOver = elapsed >= plan_.seconds;
        for (std::size_t i = 0; i < plan_.values.size(); ++i) {
            const auto [variable, end] = plan_.values[i];
            if (starts_.size() == i) starts_.push_back(*variable);
            *variable = isOver ? end : std::lerp(starts_[i], end, ease(plan_.ease, elapsed / plan_.seconds));
        }
        if (plan_.onUpdate) plan_.onUpdate();
        // onUpdate may have ended the tween, and then onComplete is not called.
        if (!isOver || !isActive()) return;
        end();
        if (plan_.onComplete) plan_.onComplete();
    }

private:
    void onEnd() override {
        tweener_.running_.removeFirst([this](const auto& tween) { return tween.get() == this; });
    }

    Tweener& tweener_;
    TweenPlan plan_;
    Millis created_;
    std::vector<double> starts_;
};

Tweener::Tweener(const Clock& clock) : clock_(clock) {}

Tweener::~Tweener() = default;

Handle Tweener::to(Owner* owner, TweenPlan plan) {
    const auto tween = std::make_shared<Running>(*this, *owner, std::move(plan));
    if (tween->isActive()) running_.append(tween);
    return Handle(tween);
}

void Tweener::step() {
    const Millis now = clock_.tick();
    // The copied pointer keeps a tween alive while onEnd removes it from running_.
    for (const auto tween : running_.existing()) tween->step(now);
}

}  // namespace brakkon
