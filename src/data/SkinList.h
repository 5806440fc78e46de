// The catalogue of skins, which replace a tank's look, the shell of its default weapon and its sounds.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct SkinData {
    int seq = 0;
    std::string name;  // Also the name of its sprite and the label of its thumbnail.
    std::string displayName;
    std::string sprName;
    std::string weaponsprName;
    std::string shootSound;
    std::string expSound;
};

class SkinList final : public Catalogue, public Singleton<SkinList> {
public:
    const SkinData* getSkinForID(int seq) const;
    const SkinData* getSkinForName(const std::string& name) const;
    // No skin at all half of the time.
    const SkinData* getRandomSkin() const;
    const std::map<std::string, SkinData>& skinList() const { return skins_; }

private:
    friend Singleton;

    SkinList() : Catalogue("SkinList.xml") {}
    void parse(const XmlNode& root) override;

    std::map<std::string, SkinData> skins_;
};

}  // namespace brakkon
