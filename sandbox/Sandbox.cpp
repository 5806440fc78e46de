/*
 * Builds the shared World and the servers around it, then drives everything from one loop. The
 * constructor brings the servers up before it writes the settings files. After that, poll() runs
 * due tasks and then network events, and run() repeats it until a termination signal. The other
 * methods read or change the same World that the servers hold, so both sides work on one state.
 */
#include "sandbox/Sandbox.h"

#include <fmt/core.h>

#include "sandbox/core/Files.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/services/Enrolment.h"
#include "sandbox/services/WebServer.h"

namespace brakkon::sandbox {
namespace {

const Person& personOf(int player) {
    const Person* person = findPlayer(player);
    if (!person) throw std::out_of_range(fmt::format("There is no player {}.", player));
    return *person;
}

}  // namespace

struct Sandbox::Impl {
    explicit Impl(Options options)
        : world(std::move(options)), webServer(world, network), gameServer(world, network) {}

    // First, so that it outlasts whatever holds one of its connections.
    Network network;
    World world;
    WebServer webServer;
    GameServer gameServer;
};

Sandbox::Sandbox(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
    settleResidents(impl_->world);
    // Comes after Impl is built, since settings() asks the web server for the content.
    for (int player = 1; player <= kPlayers; ++player)
        writePrivateFile(settingsFile(player), settings(player).dump(2) + "\n");
}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Sandbox::~Sandbox() = default;

bool Sandbox::poll() {
    const bool hasRunTasks = impl_->world.scheduler.runDue();
    // The network is polled on the left of ||, so a task that has run cannot short-circuit it
    // away.
    return impl_->network.poll() || hasRunTasks;
}

void Sandbox::run(const Task& onReady) {
    bool isRunning = true;
    impl_->network.onTermination([&] { isRunning = false; });
    onReady();
    while (isRunning) {
        // Sleeps only after a round that found nothing, and no longer than until the next task is
        // due; with none pending, for an hour.
        if (!poll()) impl_->network.wait(impl_->world.scheduler.timeToNext().value_or(kHour));
    }
}

std::string Sandbox::address(const std::string& path) const {
    return impl_->world.address(path);
}

int Sandbox::channelPort(int channel) const {
    return impl_->world.options.channelPorts.at(channel - 1);
}

std::filesystem::path Sandbox::settingsFile(int player) const {
    return impl_->world.options.data / fmt::format("player{}.json", player);
}

JsonValue Sandbox::settings(int player) const {
    return impl_->webServer.clientSettings(player);
}

int Sandbox::registerPlayer(int player) {
    World& world = impl_->world;
    const Person& person = personOf(player);
    Account account = world.accounts.enrol(person.id);
    // A player who already has a profile keeps it, so a repeated call does not reset the nickname,
    // picture or avatar.
    if (account.hasProfile()) return account.wid;
    const Avatar& avatar = world.catalogue.avatars.at(player - 1);
    account.nickname = person.nickname;
    account.picture = "o" + world.portraitAddress(person);
    account.avatar = avatar.id;
    openProfile(world, account, avatar.firstTank);
    world.accounts.save(account);
    return account.wid;
}

// Only looks the player up and enrols nobody. A number that belongs to no player throws in
// personOf() and does not give 0.
int Sandbox::widOf(int player) {
    const std::optional<Account> account = accounts().findByMessengerId(personOf(player).id);
    return account ? account->wid : 0;
}

void Sandbox::addStartupNotices() {
    web().notices.push_back(
        {Notice::Dialog, "열 번 이길 때마다 1,000코인을 드립니다.\n이번 주도 최고 점수에 도전하세요!"});
    web().notices.push_back({Notice::Page, address("/site/notice.html")});
}

WebOptions& Sandbox::web() {
    return impl_->world.web;
}

MatchOptions& Sandbox::matches() {
    return impl_->world.match;
}

Faults& Sandbox::faults() {
    return impl_->world.faults;
}

Accounts& Sandbox::accounts() {
    return impl_->world.accounts;
}

GameServer& Sandbox::game() {
    return impl_->gameServer;
}

Journal& Sandbox::journal() {
    return impl_->world.journal;
}

}  // namespace brakkon::sandbox
