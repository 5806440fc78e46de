// Drives the player's tank by the two driving buttons, and walks the opponent's to where the server says it
// has gone. Both move one pixel a frame.
#pragma once

namespace brakkon {

class Tank;

class InputController {
public:
    enum class Way { Left, Right };

    explicit InputController(Tank& tank) : tank_(tank) {}

    // A press outside the tank's turn does not count.
    void begenInput(Way way);
    void endInput(Way way) { held(way) = false; }
    // One frame of driving or walking.
    void render();

    // The player may drive.
    bool enable = false;

private:
    bool& held(Way way) { return way == Way::Left ? isLeftHeld_ : isRightHeld_; }
    void drive();
    void walk();
    void stepTo(double x);
    void halt();

    Tank& tank_;
    bool isLeftHeld_ = false;
    bool isRightHeld_ = false;
    int framesSinceReport_ = 0;
};

}  // namespace brakkon
