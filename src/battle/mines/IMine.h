// What the game layer needs of an object that a missile has planted on the map.
#pragma once

#include "battle/GameObject.h"
#include "net/MatchRecords.h"

namespace brakkon {

class IMine : public GameObject {
public:
    using GameObject::GameObject;

    // True once, when a tank at that point sets it off.
    virtual bool checkMine(Point point) = 0;
    // From the start of its action or explosion until it is disposed. The match's end waits for it.
    virtual bool isGoingOff() const = 0;
    // The server's notice for an object that acts by itself, and which then takes the camera and the notice's
    // new number. Others ignore it.
    virtual void action(const ObjectActionInfo&) {}

    // Takes the notice's number, place and crater, and explodes.
    void explode(const MineExplosionInfo& notice) {
        seq = notice.newseq;
        position = mapPoint(notice.posX, notice.posY);
        expW = notice.explosionWidth;
        expH = notice.explosionHeight;
        explosion();
    }

    // The server's number for it.
    int seq = 0;

protected:
    virtual void explosion() = 0;

    // The crater's semi-axes.
    int expW = 0;
    int expH = 0;
};

}  // namespace brakkon
