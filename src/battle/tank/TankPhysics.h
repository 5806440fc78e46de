// Lets a tank fall, at a constant speed, until it stands on the ground or has left the map.
#pragma once

namespace brakkon {

class Tank;

class TankPhysics {
public:
    explicit TankPhysics(Tank& tank) : tank_(tank) {}

    bool isGround() const { return isGround_; }
    // Starts a fall to the ground that is under the tank at this moment.
    void release();
    // One frame of the fall.
    void render();
    // The rotation of a tank that lies flat on the ground here.
    double groundRotation() const;

private:
    void fallOut();

    Tank& tank_;
    bool isGround_ = false;
    int groundY_ = 0;
};

}  // namespace brakkon
