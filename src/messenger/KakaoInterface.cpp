#include "messenger/KakaoInterface.h"

#include <span>

#include <fmt/core.h>

#include "base/Singleton.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {
namespace {

struct SamplePerson {
    std::int64_t id;
    const char* nickname;
    const char* hashedId;
    int portrait;
};

constexpr SamplePerson kUser{88'123'456'789'012'345, "초보포병", "h6789012345", 1};
constexpr SamplePerson kContacts[] = {{-88'123'456'789'012'359, "강민준", "h6789012359", 5},
                                      {-88'123'456'789'012'362, "권하은", "h6789012362", 8},
                                      {-88'123'456'789'012'365, "남주원", "h6789012365", 1}};
constexpr SamplePerson kPlayingFriends[] = {{88'123'456'789'012'346, "단짝친구", "h6789012346", 2},
                                            {88'123'456'789'012'348, "달빛소녀", "h6789012348", 4}};

JsonValue describe(const SamplePerson& person, JsonValue::Members fields) {
    const std::string picture =
        fmt::format("{}/site/portrait{}.png", platform().settings().messengerService, person.portrait);
    fields.insert(fields.begin(), {{"user_id", person.id},
                                   {"nickname", person.nickname},
                                   {"profile_image_url", picture},
                                   {"hashed_talk_user_id", person.hashedId},
                                   {"message_blocked", false}});
    return JsonValue::object(fields);
}

JsonValue describeAll(std::span<const SamplePerson> people, const JsonValue::Members& fields) {
    std::vector<JsonValue> entries;
    for (const SamplePerson& person : people) entries.push_back(describe(person, fields));
    return JsonValue::array(entries);
}

class Chosen : public Singleton<Chosen> {
public:
    Ref<KakaoInterface> messenger = make<KakaoInterface>();

private:
    friend Singleton;
    Chosen() = default;
};

}  // namespace

void KakaoInterface::splash() {
    status.emit({KakaoEvent::INIT_COMPLETE, describe(kUser, {{"status", 0}}).dump()});
}

void KakaoInterface::getFriends() {
    const JsonValue friends = JsonValue::object(
        {{"status", 0},
         {"friends_count", std::ssize(kContacts) + std::ssize(kPlayingFriends)},
         {"friends_info", describeAll(kContacts, {{"friend_nickname", ""}, {"supported_device", false}})},
         {"app_friends_info", describeAll(kPlayingFriends, {{"friend_nickname", ""}})}});
    status.emit({KakaoEvent::GET_FRIENDS, friends.dump()});
}

void KakaoInterface::getSystemInfomation() {
    const JsonValue phone = JsonValue::object(
        {{"network_operator_name", "SampleTel"}, {"model", "SP-100"}, {"manufacturer", "Sample"}});
    status.emit({KakaoEvent::GET_SYSTTEM_INFOMATION, phone.dump()});
}

void KakaoInterface::notice(const std::string&, const std::string&) {
    status.emit({KakaoEvent::NOTICE, "ok"});
}

KakaoInterface& ki() {
    return *Chosen::getInstance().messenger;
}

void setKi(Ref<KakaoInterface> messenger) {
    Chosen::getInstance().messenger = std::move(messenger);
}

}  // namespace brakkon
