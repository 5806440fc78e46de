/*
 * Sets up the state that the servers share and answers small questions about it. A password issued
 * here is the one that GameServer::certify() checks and uses up, and the channel found here is the
 * one that it recorded.
 */
#include "sandbox/World.h"

#include <limits>

#include <fmt/core.h>

#include "sandbox/io/Network.h"

namespace brakkon::sandbox {

Options Options::forBuild(const std::filesystem::path& build, std::filesystem::path data,
                          ClockFunction clock) {
    return {.clock = std::move(clock),
            .data = std::move(data),
            .keys = build / "sandbox-keys",
            .catalogues = build / "assets" / "data",
            .resources = build / "resources",
            .site = build / "site"};
}

// The first initialiser empties setUp, so the later ones read options. The order of declaration
// matters too: goods needs catalogue, and accounts needs scheduler.
World::World(Options setUp)
    : options(std::move(setUp)),
      scheduler(options.clock),
      dice(options.seed),
      catalogue(options.catalogues),
      goods(listGoods(catalogue)),
      accounts(options.data / "accounts.db", scheduler),
      shortTextKey(options.keys / "short-text.pem", 1024),
      longTextKey(options.keys / "long-text.pem", 4096),
      storeKey(options.keys / "store.pem", 2048) {}

std::string World::address(const std::string& path) const {
    return fmt::format("http://{}:{}{}", Network::kHost, options.webPort, path);
}

std::string World::portraitAddress(const Person& person) const {
    return address(fmt::format("/site/portrait{}.png", person.portrait));
}

int World::channelOf(int wid) const {
    const auto found = channels.find(wid);
    return found == channels.end() ? 0 : found->second;
}

int World::issuePassword(int wid) {
    // Overwrites an earlier password of the member, so only the newest one works. The range starts
    // at 1, so 0 is never issued.
    return passwords[wid] = dice.between(1, std::numeric_limits<int>::max());
}

}  // namespace brakkon::sandbox
