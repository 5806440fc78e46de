// The catalogue of commanders that a new player chooses from, each with two starting tanks.
#pragma once

#include <deque>
#include <string>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct AvataData {
    // The picture label of the tank `selectTankId`; "" when there is no such tank.
    std::string selectTankLabel() const;
    // The label of the race's title; "" for a race that has none.
    std::string setTileline() const;

    int seq = 0;
    std::string name;
    std::string sex;
    int tank1id = 0;
    int tank2id = 0;
    std::string description;
    std::string tribe;
    // Not in the file: whoever asks for selectTankLabel() sets it.
    int selectTankId = 0;
};

class AvataList final : public Catalogue, public Singleton<AvataList> {
public:
    AvataData* getAvataData(int seq);
    const std::deque<AvataData>& avataDataList() const { return avatars_; }

private:
    friend Singleton;

    AvataList() : Catalogue("AvataList.xml") {}
    void parse(const XmlNode& root) override;

    std::deque<AvataData> avatars_;
};

}  // namespace brakkon
