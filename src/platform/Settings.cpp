/*
 * Fills a Settings from a JSON file by way of a table that ties each key to a field. load() looks
 * up the object's members in the table, and the type of the field found there picks the assign()
 * that checks the value and stores it. The first unknown key or unsuitable value ends the load
 * with an exception, so a caller never gets half-read settings.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "base/JsonValue.h"
#include "platform/Files.h"

namespace brakkon {
namespace {

// A new setting needs a row in kFields; a new type of field needs an alternative here and an
// assign() as well.
struct Field {
    std::string_view key;
    std::variant<std::string Settings::*, std::int32_t Settings::*, RsaPublicKey Settings::*> member;
};

constexpr Field kFields[] = {
    {"cpu", &Settings::cpu},
    {"webService", &Settings::webService},
    {"messengerService", &Settings::messengerService},
    {"bannerService", &Settings::bannerService},
    {"bannerShowTracker", &Settings::bannerShowTracker},
    {"bannerTapTracker", &Settings::bannerTapTracker},
    {"mobileSite", &Settings::mobileSite},
    {"faqSite", &Settings::faqSite},
    {"policySite", &Settings::policySite},
    {"resourceServer", &Settings::resourceServer},
    {"gameLog", &Settings::gameLog},
    {"bannerTabPicture", &Settings::bannerTabPicture},
    {"messengerAccount", &Settings::messengerAccount},
    {"bannerTrackingCode", &Settings::bannerTrackingCode},
    {"pushSenderId", &Settings::pushSenderId},
    {"storePackage", &Settings::storePackage},
    {"shortTextKey", &Settings::shortTextKey},
    {"longTextKey", &Settings::longTextKey},
    {"paymentKey", &Settings::paymentKey},
    {"paymentExtensionKey", &Settings::paymentExtensionKey},
    {"cipherSeed", &Settings::cipherSeed},
    {"cipherMultiplier", &Settings::cipherMultiplier},
    {"cipherLengthFactor", &Settings::cipherLengthFactor},
    {"defaultOtp", &Settings::defaultOtp},
};

// Each answers what the value should have been, or null when it was taken.
const char* assign(std::string& field, const JsonValue& value) {
    if (!value.isText()) return "a text";
    field = value.toText();
    return nullptr;
}

const char* assign(std::int32_t& field, const JsonValue& value) {
    // A fraction is lost in toInt(), so 1.5 differs from its converted value and is refused, while
    // 157 passes.
    if (!value.isNumber() || value.toNumber() != value.toInt()) return "a whole number of 32 bits";
    field = value.toInt();
    return nullptr;
}

// A PEM text, or {"modulus": ..., "exponent": ...}. Anything else is a key that cannot be used.
const char* assign(RsaPublicKey& field, const JsonValue& value) {
    if (value.isText()) {
        field = {.pem = value.toText()};
    } else {
        field = {.modulus = value["modulus"].toText(), .exponent = value["exponent"].toText()};
    }
    // Never refused here, so an unusable key does not keep the other settings from loading.
    return nullptr;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    const auto failure = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("settings file {}: {}", file.string(), reason));
    };
    const auto content = files::read(file);
    if (!content) throw failure("cannot be read");
    const JsonValue json = JsonValue::parse(asText(*content));
    if (!json.isObject()) throw failure("is not a JSON object");

    // Starts from the defaults, which stand for each key that the file leaves out.
    Settings settings;
    for (const auto& [key, value] : json.members()) {
        const Field* field = std::ranges::find(kFields, key, &Field::key);
        // A misspelt key is an error, since its default would otherwise stay in force unnoticed.
        // dump() quotes and escapes the key, which may hold any characters.
        if (field == std::end(kFields)) throw failure("unknown setting " + JsonValue(key).dump());
        const auto take = [&, &json = value](auto member) { return assign(settings.*member, json); };
        // A text "12" for "cipherSeed" makes assign() answer what it wanted, and the message says
        // that it must be a whole number of 32 bits.
        if (const char* expected = std::visit(take, field->member)) {
            throw failure(fmt::format("\"{}\" must be {}", key, expected));
        }
    }
    return settings;
}

}  // namespace brakkon
