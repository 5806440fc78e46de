// The lasting effects on a tank. The server says when each begins and ends; here they are only shown.
#pragma once

#include <vector>

#include "battle/GameObject.h"

namespace brakkon {

struct WeaponData;

class Buff : public GameObject {
public:
    enum DrawType { DRAW_BACK, DRAW_FRONT };

    // A shield and a counter-attack show nothing until they are hit.
    explicit Buff(const WeaponData& wd);

    // Plays "Hit" once.
    void flash();

    const DrawType drawType;

private:
    void endHandler() { setLabel(""); }
};

// At most one buff for each item index.
class BuffList {
public:
    explicit BuffList(const GameObject& tank) : tank_(tank) {}

    // A buff that is there already stays as it is.
    void addBuff(const WeaponData& wd);
    void removeBuff(const WeaponData& wd);

    Buff* getShield() const;
    Buff* getCounterAttack() const;
    // Whether one of them makes the tank lose its turns.
    bool isStopping() const;

    void render(VexelView& view, Buff::DrawType drawType);

private:
    Buff* find(int itemIndex) const;

    const GameObject& tank_;
    std::vector<Ref<Buff>> buffs_;
};

}  // namespace brakkon
