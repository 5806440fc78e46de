// The catalogue of decorations: the flags and companions that are drawn with a tank.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct DecoData {
    int seq = 0;
    std::string name;  // Also the name of its sprite and the label of its thumbnail.
    std::string sprName;
};

class DecoList final : public Catalogue, public Singleton<DecoList> {
public:
    const DecoData* getDecoForID(int seq) const;
    const DecoData* getDecoForName(const std::string& name) const;
    const DecoData* getRandomDeco() const;
    const std::map<std::string, DecoData>& decoList() const { return decos_; }

private:
    friend Singleton;

    DecoList() : Catalogue("DecoList.xml") {}
    void parse(const XmlNode& root) override;

    std::map<std::string, DecoData> decos_;
};

}  // namespace brakkon
