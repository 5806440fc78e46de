// What all the services share.
#pragma once

#include <map>

#include "sandbox/Options.h"
#include "sandbox/core/Dice.h"
#include "sandbox/core/Faults.h"
#include "sandbox/core/Journal.h"
#include "sandbox/io/RsaKey.h"
#include "sandbox/store/Accounts.h"
#include "sandbox/store/People.h"
#include "sandbox/store/Prices.h"

namespace brakkon::sandbox {

struct World {
    explicit World(Options setUp);

    Millis now() const { return scheduler.now(); }
    // The whole address of a path on the web server.
    std::string address(const std::string& path = "") const;
    std::string portraitAddress(const Person& person) const;
    // 0 when the member is not on the game server.
    int channelOf(int wid) const;
    int issuePassword(int wid);

    // Its ports are the real ones once the servers listen.
    Options options;
    WebOptions web;
    MatchOptions match;

    Scheduler scheduler;
    Dice dice;
    Faults faults;
    Journal journal;

    const Catalogue catalogue;
    const std::vector<Goods> goods;
    Accounts accounts;

    const RsaKey shortTextKey;
    const RsaKey longTextKey;
    // Signs the receipts of the messenger's store.
    const RsaKey storeKey;

    // By member id.
    std::map<int, int> channels;
    std::map<int, int> passwords;
};

}  // namespace brakkon::sandbox
