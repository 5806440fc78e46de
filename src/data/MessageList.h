// The catalogue of texts that are known by a code (the services' errors and the screens' fixed texts), and of
// the lines that a commander says in a match.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

class MessageList final : public Catalogue, public Singleton<MessageList> {
public:
    // A code without a text gives a notice that names it, except 0, which gives "".
    std::string getMessage(int code) const;
    std::string getAvatarText() const;

private:
    friend Singleton;

    MessageList() : Catalogue("MessageList.xml") {}
    void parse(const XmlNode& root) override;

    std::map<int, std::string> messages_;
    std::vector<std::string> avatarLines_;
};

}  // namespace brakkon
