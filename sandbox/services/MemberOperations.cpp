// Signing in, the profile, and what is the same for everybody.

#include "base/Text.h"
#include "base/Url.h"
#include "sandbox/io/Network.h"
#include "sandbox/services/Call.h"
#include "sandbox/services/Enrolment.h"

namespace brakkon::sandbox {
namespace {

constexpr int kChannelCapacity = 500;
constexpr std::size_t kLongestNickname = 40;

Fields getMember(Call& call) {
    const std::optional<Account> member = call.world.accounts.findByMessengerId(call.text("kid"));
    const auto code = [](Code value) { return std::to_string(static_cast<int>(value)); };
    if (!member) return {{"ErrorCode", code(Code::NoMember)}, {"Wid", "0"}, {"Update", "0"}};
    return {{"ErrorCode", member->isLeaving ? code(Code::Leaving) : "0"},
            {"Wid", member->wid},
            {"Update", int{member->needsDeviceUpdate}}};
}

Fields addMember(Call& call) {
    const std::string messengerId = call.text("kid");
    require(!messengerId.empty(), Code::MissingParameter);
    return {{"Wid", call.world.accounts.enrol(messengerId).wid}};
}

Fields updateMember(Call& call) {
    std::optional<Account> member = call.world.accounts.findByMessengerId(call.text("kid"));
    require(member.has_value(), Code::NoMember);
    member->needsDeviceUpdate = false;
    call.world.accounts.save(*member);
    return {{"Wid", member->wid}};
}

Fields describeEnergy(const World& world, const Account& account, const char* countdownKey) {
    return {{"HasEnergy", account.energy},
            {"MaxEnergy", kMaxEnergy},
            {countdownKey, account.energy < kMaxEnergy ? world.scheduler.secondsUntil(account.energyAt) : -1},
            {"GiftCount", static_cast<int>(account.gifts.size())}};
}

Fields getGameUser(Call& call) {
    const std::optional<Account> account = call.world.accounts.find(call.number("wid"));
    require(account.has_value(), Code::NoMember);
    if (!account->hasProfile()) return {{"Wid", 0}};
    return describePlayer(*account) + describeEnergy(call.world, *account, "NextEnergySec") +
           Fields{{"GameMoney", account->coins},
                  {"Cash", account->gems},
                  {"SubTankId", account->subTankId},
                  {"ChannelId", call.world.channelOf(account->wid)},
                  {"RegDate", dateText(account->registeredAt)}};
}

Fields energyInfo(Call& call) {
    return describeEnergy(call.world, call.caller(), "NextEnergy") + Fields{{"AddEnergy", 0}};
}

std::string readNickname(const Call& call) {
    return std::string(firstCharacters(call.text("n"), kLongestNickname));
}

// Other players' clients will fetch this address.
std::string readPicture(const Call& call) {
    const std::string picture = call.text("i");
    require(picture.starts_with('o') || picture.starts_with('x'), Code::MissingParameter);
    require(picture.size() == 1 || isWebAddress(picture.substr(1)), Code::Failed);
    return picture;
}

Fields addGameUser(Call& call) {
    std::optional<Account> account = call.world.accounts.find(call.number("wid"));
    require(account && account->messengerId == call.text("kid"), Code::NoMember);
    // The client repeats a request whose answer it has missed.
    if (account->hasProfile()) return {};
    const Avatar& avatar =
        required(findBy(call.world.catalogue.avatars, &Avatar::id, call.number("a")), Code::NotFound);
    const int tankId = call.number("tid");
    require(tankId == avatar.firstTank || tankId == avatar.secondTank, Code::TankNotOwned);
    account->nickname = readNickname(call);
    account->picture = readPicture(call);
    account->avatar = avatar.id;
    openProfile(call.world, *account, tankId);
    call.world.accounts.save(*account);
    return {};
}

Fields updatePicture(Call& call) {
    return {{"NewImgUrl", call.caller().picture = readPicture(call)}};
}

Fields updateNickname(Call& call) {
    return {{"NewNick", call.caller().nickname = readNickname(call)}};
}

template <bool kIsLeaving>
Fields setLeaving(Call& call) {
    call.caller().isLeaving = kIsLeaving;
    return {};
}

Fields channelInfo(Call& call) {
    std::vector<JsonValue> servers;
    int channel = 0;
    for (const int port : call.world.options.channelPorts) {
        const auto users = std::ranges::count(call.world.channels, ++channel,
                                              [](const auto& entry) { return entry.second; });
        servers.push_back(JsonValue::object({{"ChannelId", channel},
                                             {"ServiceIp", Network::kHost},
                                             {"ListenPort", port},
                                             {"CurrentUserCount", users}}));
    }
    return {{"servers", JsonValue::array(servers)}, {"maxUserCnt", kChannelCapacity}};
}

Fields getPassword(Call& call) {
    require(!call.caller().isResident, Code::NoMember);
    return {{"OTP", call.world.issuePassword(call.caller().wid)}};
}

Fields listNotices(Call& call) {
    return {{"noticelist", rowsOf(call.world.web.notices, [](const Notice& notice) {
                 return Fields{{"NoticeType", notice.type}, {"Content", notice.content}};
             })}};
}

Fields acknowledge(Call&) {
    return {};
}

constexpr Operation kOperations[] = {
    {"getmember", getMember},
    {"addmember", addMember},
    {"updatemember", updateMember},
    {"getgameuser", getGameUser},
    {"addgameuser", addGameUser},
    {"updateuserimg", updatePicture},
    {"updateusernick", updateNickname},
    {"energyinfo", energyInfo},
    {"leavemember", setLeaving<true>},
    {"leavecancel", setLeaving<false>},
    {"channelinfo", channelInfo},
    {"getotp", getPassword},
    {"notice", listNotices},
    {"checkinternet", acknowledge},
    {"freecoinevent", acknowledge},
};

}  // namespace

std::span<const Operation> memberOperations() {
    return kOperations;
}

}  // namespace brakkon::sandbox
