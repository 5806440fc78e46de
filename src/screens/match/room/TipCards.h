// The cards that pass the time in the waiting room. Each loads its own sprite files.
#pragma once

#include <string>

#include "engine/DisplayGroup.h"

namespace brakkon {

// A random tank and its default weapon.
class TankTip final : public DisplayGroup {
public:
    TankTip();
};

// A random special item.
class WeaponTip final : public DisplayGroup {
public:
    WeaponTip();
};

class ImageTip final : public DisplayGroup {
public:
    explicit ImageTip(std::string path);

protected:
    // Also frees the picture's file.
    void onDispose() override;

private:
    std::string path_;
};

}  // namespace brakkon
