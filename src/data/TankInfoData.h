// How the lobby presents a tank: its name, story, pictures and figures.
#pragma once

#include <array>
#include <map>
#include <string>

namespace brakkon {

// A tank's figures at one transform level.
struct TransformInfo {
    // Power, item power, blast height, defence and hit points.
    using Graph = std::array<double, 5>;

    static constexpr int powerMax = 550;
    static constexpr int itemPowerMax = 150;
    static constexpr int blWidthMax = 60;
    static constexpr int defenseMax = 150;
    static constexpr int hpMax = 2500;

    // Each figure as a share of its maximum.
    Graph getGraphPoint() const { return getGraphPoint_addSkill({}); }
    Graph getGraphPoint_addSkill(const Graph& added) const;

    int level = 0;
    int power = 0;
    int itemPower = 0;
    int blWidth = 0;
    int blHeight = 0;
    int hp = 0;
    int defense = 0;
};

struct TankInfoData {
    // The race's name for the player.
    std::string tribeKor() const;

    int id = 0;
    std::string tankName;
    std::string tribe;   // In lower case.
    std::string weapon;  // The label of the default weapon's icon.
    std::string mark;    // "notyet" for a tank that is not on sale yet.
    std::string description;
    std::string weaponDescription;
    std::string fileName;  // The label of the tank's pictures.
    int singleLockLv = 0;
    std::map<int, TransformInfo> transformInfo;
    // Not in the file: a page writes it before it shows the tank.
    int tankLevel = 0;
};

}  // namespace brakkon
