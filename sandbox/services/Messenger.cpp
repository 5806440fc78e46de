#include "sandbox/services/Messenger.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "sandbox/services/Call.h"

namespace brakkon::sandbox {
namespace {

constexpr std::size_t kExtensionKeyLength = 18;

JsonValue status(int code, const Fields& more = {}) {
    return JsonValue::object(Fields{{"status", code}} + more);
}

JsonValue sendMessage(const JsonValue& fields) {
    const Person* receiver = findBy(people(), &Person::id, fields["to"].toText());
    if (!receiver)
        return status(static_cast<int>(Code::NoMember), {{"message", "받는 사람을 찾을 수 없습니다."}});
    return status(static_cast<int>(receiver->inbox));
}

}  // namespace

JsonValue Messenger::answer(std::string_view call, const JsonValue& fields) {
    const Person* player = findPlayer(fields["account"].toInt());
    if (!player) return {};
    if (call == "login") return status(0, describe(*player));
    if (call == "friends") return friendsOf(*player);
    if (call == "message") return sendMessage(fields);
    if (call == "purchase") return purchase(*player, fields);
    if (call == "logout" || call == "unregister" || call == "payment") return status(0);
    return {};
}

std::string Messenger::paymentKey() const {
    return world_.storeKey.deriveText("payment");
}

std::string Messenger::paymentExtensionKey() const {
    return world_.storeKey.deriveText("extension").substr(0, kExtensionKeyLength);
}

Fields Messenger::describe(const Person& person) const {
    return {{"user_id", parseInt64(person.id)},
            {"nickname", person.nickname},
            {"profile_image_url", world_.portraitAddress(person)},
            {"hashed_talk_user_id", "h" + person.id.substr(person.id.size() - 10)},
            {"message_blocked", false}};
}

JsonValue Messenger::friendsOf(const Person& player) const {
    std::vector<JsonValue> playing;
    std::vector<JsonValue> others;
    for (const Person& person : people()) {
        if (&person == &player || person.role == Person::Role::Rival) continue;
        const Fields entry = describe(person) + Fields{{"friend_nickname", ""}};
        if (person.role == Person::Role::Contact) {
            others.push_back(
                JsonValue::object(entry + Fields{{"supported_device", person.hasSupportedDevice}}));
        } else {
            playing.push_back(JsonValue::object(entry));
        }
    }
    return status(0, {{"friends_count", std::ssize(playing) + std::ssize(others)},
                      {"friends_info", JsonValue::array(others)},
                      {"app_friends_info", JsonValue::array(playing)}});
}

JsonValue Messenger::purchase(const Person& buyer, const JsonValue& fields) {
    if (fields["key"].toText() != paymentKey() || fields["extensionKey"].toText() != paymentExtensionKey()) {
        return status(static_cast<int>(Code::PaymentKeyWrong));
    }
    const std::string code = fields["product"].toText();
    const auto all = products();
    if (!findBy(all, &Product::code, code)) return status(static_cast<int>(Code::UnknownProduct));
    const std::string record =
        JsonValue::object({{"orderId", fmt::format("{}.{}", world_.now(), world_.dice.bits())},
                           {"productId", code},
                           {"purchaseTime", world_.now()},
                           {"buyer", buyer.id}})
            .dump();
    return status(0, {{"record", record}, {"signature", world_.storeKey.sign(record)}});
}

}  // namespace brakkon::sandbox
