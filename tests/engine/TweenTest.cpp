/*
 * Checks the tween's timing and values, then the class registry. The tween tests move the harness
 * clock by hand and call doInterval themselves, so every expected value follows from elapsed time
 * over a duration of 100. Signals go into a log that shows their order. One test leaves the
 * stepping to a layer instead.
 */
#include "EngineTest.h"
#include "engine/ClassUtil.h"
#include "engine/Quadratic.h"

namespace brakkon::test {
namespace {

struct Tweens : EngineTest {
    Ref<Tween> start(const Tween::Values& values, TweenProperties properties = {}) {
        auto tween = make<Tween>(element, 100, values, std::move(properties));
        tween->change.connect(&owner, [this] { log += "change "; });
        tween->init.connect(&owner, [this] { log += "init "; });
        tween->complete.connect(&owner, [this] { log += "complete "; });
        return tween;
    }

    bool stepAfter(Tween& tween, Millis time) {
        clock().advance(time);
        // The result is true once the tween has reached its end.
        return tween.doInterval();
    }

    Ref<SpriteElement> element = make<SpriteElement>();
    std::string log;
};

TEST_F(Tweens, EaseFromTheirCreationAndEndExactly) {
    const auto tween = start({{"y", -80.0}, {"label", "OVER"}}, {.easing = Quadratic::easeIn});
    EXPECT_FALSE(stepAfter(*tween, 50ms));
    // Half the time squared is a quarter of the way: 0.25 * -80 = -20. A value that is no number
    // cannot be eased, so the label waits for the end.
    EXPECT_EQ(element->y(), -20);
    EXPECT_EQ(element->label, "DEFAULT");
    EXPECT_TRUE(stepAfter(*tween, 100ms));
    // 150 ms have passed by now; the position stops at the duration, so the end value is met
    // exactly.
    EXPECT_EQ(element->y(), -80);
    EXPECT_EQ(element->label, "OVER");
    EXPECT_EQ(log, "change init change complete ");

    // The arguments are time, start, change and duration. easeOut at half time covers 0.75 of 8,
    // and 10 + 6 = 16.
    EXPECT_EQ(Quadratic::easeOut(1, 10, 8, 2), 16);
    EXPECT_EQ(Quadratic::easeInOut(1, 0, 8, 4), 1);
    EXPECT_EQ(Quadratic::easeInOut(3, 0, 8, 4), 7);
}

TEST_F(Tweens, WaitOutTheirDelayAndRestartWhenAnEndValueChanges) {
    const auto tween = start({{"x", 100.0}}, {.delay = 200});
    stepAfter(*tween, 200ms);
    // Exactly at the end of the delay nothing has begun, so no signal has been sent.
    EXPECT_EQ(log, "");
    stepAfter(*tween, 50ms);
    EXPECT_EQ(element->x(), 50);

    tween->proxy().set("x", 150.0);
    EXPECT_EQ(tween->proxy().get("x"), 150);
    // The new end value restarts the tween from the current 50 without a second delay. A quarter
    // of the way to 150 is 75, and position 50 below gives 100.
    stepAfter(*tween, 25ms);
    EXPECT_EQ(element->x(), 75);

    log.clear();
    tween->setPosition(50, false);
    EXPECT_EQ(element->x(), 100);
    EXPECT_EQ(log, "");
}

TEST_F(Tweens, AreSteppedAndDroppedByTheirOwner) {
    layer->tween = make<Tween>(layer, 100, Tween::Values{{"y", -2.0}});
    step(4);
    EXPECT_EQ(layer->y(), -2);
    // The layer lets go of a finished tween by itself.
    EXPECT_FALSE(layer->tween);
}

using Classes = EngineTest;

TEST_F(Classes, KnowTheirAncestryAndMakeInstances) {
    // These references are used after further define calls, so the registry must not move its
    // entries. A class is defined after those it points to.
    const ClassInfo& drawable = ClassUtil::define({"engine.IDisplayObject"});
    const ClassInfo& base = ClassUtil::define({"engine.Base", nullptr, {&drawable}});
    const ClassInfo& middle = ClassUtil::define({"engine.Middle", &base});
    ClassUtil::define({"engine::Sprite", &middle, {}, [](const ClassInfo::Arguments& args) {
                           // The argument must be held as const char*, as the literal "tank" is;
                           // any other type makes the cast throw.
                           return make<SpriteElement>(std::any_cast<const char*>(args.at(0)));
                       }});

    const ClassInfo& sprite = ClassUtil::forName("engine::Sprite");
    EXPECT_EQ(ClassUtil::className(sprite), "Sprite");
    EXPECT_TRUE(ClassUtil::isSubclassOf(sprite, base));
    EXPECT_FALSE(ClassUtil::extendsClass(&base, &base));
    // Only Base names the interface; Sprite gets it by way of Middle.
    EXPECT_TRUE(ClassUtil::implementsInterface(&sprite, &drawable));
    EXPECT_THROW(ClassUtil::forName("Sprite"), std::out_of_range);
    EXPECT_THROW(ClassUtil::buildNewInstance(sprite, ClassInfo::Arguments(36)), std::invalid_argument);

    const Ref<Object> made = ClassUtil::createNewInstance(&sprite, {{"scaleX", 2.0}}, {"tank"});
    EXPECT_EQ(dynamic_cast<SpriteElement&>(*made).type, "tank");
    EXPECT_EQ(dynamic_cast<SpriteElement&>(*made).scaleX, 2);
}

}  // namespace
}  // namespace brakkon::test
