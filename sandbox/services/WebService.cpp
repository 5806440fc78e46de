#include "sandbox/services/WebService.h"

#include <fmt/core.h>

namespace brakkon::sandbox {
namespace {

constexpr const char* kTablePath = "/Json/geturlsformobile.ashx";
// One block of the short key.
constexpr std::size_t kShortCipherText = 172;

std::vector<const Operation*> listedOperations() {
    std::vector<const Operation*> all;
    for (const auto group : {memberOperations(), friendOperations(), garageOperations(), shopOperations(),
                             paymentOperations()}) {
        for (const Operation& operation : group) all.push_back(&operation);
    }
    return all;
}

std::string pathOf(const Operation& operation) {
    return fmt::format("/Json/{}.ashx", operation.key);
}

// From the first of this month to the first of the next.
std::string monthlyTerm(Millis now) {
    const Millis dayOfMonth = std::stoi(dateText(now, "%d"));
    return dateText(now, "%Y-%m-01/") + dateText(now + (32 - dayOfMonth) * kDay, "%Y-%m-01");
}

Fields addressTable(Call& call) {
    const World& world = call.world;
    Fields table = {{"coercionVer", world.web.lowestVersion},
                    {"recommandVer", world.web.recommendedVersion},
                    {"useparamenc", int{world.web.encryptsParameters}},
                    {"raceeventinfo", world.address("/site/event.html?player={0}")},
                    {"eventrechargeterm", world.web.hasMonthlyEvent ? monthlyTerm(world.now()) : ""}};
    for (const Operation* operation : listedOperations())
        table.emplace_back(operation->key, world.address(pathOf(*operation)));
    return table;
}

constexpr Operation kAddressTable{"geturl", addressTable};

}  // namespace

WebService::WebService(World& world) : world_(world) {}

const Operation* WebService::find(const std::string& path) const {
    if (path == kTablePath) return &kAddressTable;
    for (const Operation* operation : listedOperations()) {
        if (path == pathOf(*operation)) return operation;
    }
    return nullptr;
}

JsonValue WebService::parameters(const HttpRequest& request) const {
    if (!world_.web.encryptsParameters || request.path == kTablePath) return request.fields;
    Fields fields;
    for (const char* name : {"i", "gdata", "s"}) {
        if (request.fields[name].exists()) fields.emplace_back(name, request.fields[name]);
    }
    for (const char* name : {"data", "pdata"}) {
        if (!request.fields[name].exists()) continue;
        const JsonValue set = decipher(request.fields[name].toText());
        if (!set.isObject()) return {};
        fields = std::move(fields) + set.members();
    }
    return JsonValue::object(fields);
}

JsonValue WebService::decipher(const std::string& text) const {
    const RsaKey& key = text.size() <= kShortCipherText ? world_.shortTextKey : world_.longTextKey;
    return JsonValue::parse(key.decrypt(text).value_or(""));
}

JsonValue WebService::answer(const Operation& operation, const JsonValue& parameters) {
    Fields fields = {{"ErrorCode", "0"}};
    try {
        require(parameters.exists(), Code::Undecipherable);
        world_.accounts.transaction([&] {
            Call call(world_, parameters);
            fields = std::move(fields) + operation.run(call);
            call.commit();
        });
    } catch (const Refusal& refused) {
        return refusal(operation, refused.number());
    }
    return JsonValue::object(fields);
}

JsonValue WebService::refusal(const Operation& operation, int code) {
    Fields fields = {{"ErrorCode", std::to_string(code)},
                     {"ErrorMsg", fmt::format("요청을 처리하지 못했습니다.({})", code)}};
    // The client reads no code from this answer, and would take a missing "Wid" for a new player.
    if (std::string_view(operation.key) == "getgameuser") fields.emplace_back("Wid", "-999");
    return JsonValue::object(fields);
}

}  // namespace brakkon::sandbox
