// The catalogue of battle maps.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct MapData {
    int seq = 0;
    std::string name;  // Also the name of the background's sprite.
    std::string race;  // In capitals.
    std::string displayName;
    std::string geo;
    // The rim of a crater, as the bits 0xAARRGGBB.
    std::int32_t color1 = 0;
    std::int32_t color2 = 0;
    std::string back;
    int bw = 0;
    int bh = 0;
    std::string music;
};

class MapList final : public Catalogue, public Singleton<MapList> {
public:
    const MapData* getMapData(int seq) const;
    const MapData* getRandomMap() const;

private:
    friend Singleton;

    MapList() : Catalogue("MapList.xml") {}
    void parse(const XmlNode& root) override;

    std::map<std::string, MapData> maps_;
};

}  // namespace brakkon
