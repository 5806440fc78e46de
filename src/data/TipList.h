// The catalogue of the waiting room's tips, and the choice of the card that it shows.
#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

// Which card to build. A tank or weapon card picks its own subject.
struct TipChoice {
    enum class Kind { TankTip, WeaponTip, ImageTip };

    Kind kind;
    std::string image;  // The sprite file of an ImageTip.
};

class TipList final : public Catalogue, public Singleton<TipList> {
public:
    // Without any pictures, a weapon card stands in for the picture card.
    TipChoice getRandomTip() const;
    std::string getRandomTextTip() const;

private:
    friend Singleton;

    TipList() : Catalogue("TipList.xml") {}
    void parse(const XmlNode& root) override;

    std::vector<std::string> tips_;
    std::vector<std::string> images_;
};

}  // namespace brakkon
