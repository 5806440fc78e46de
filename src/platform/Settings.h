// What differs between one deployment of the game and another: the addresses of its services and the keys
// that it shares with them. Read from a JSON file whose keys are these fields' names (docs/settings.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Crypto.h"

namespace brakkon {

struct Settings {
    // Throws std::runtime_error with one line for the player when the file is unreadable, is not a JSON
    // object, or has an unknown key or a value of the wrong kind. A key of the web service is no reason.
    static Settings load(const std::filesystem::path& file);

    // Overrides the name of the processor architecture: "x86", "arm" or anything else.
    std::string cpu;

    // Base addresses, without a final "/"; the client appends its own paths.
    std::string webService = "http://127.0.0.1:8470";
    std::string messengerService = "http://127.0.0.1:8470";
    std::string bannerService = "http://127.0.0.1:8470";
    std::string bannerShowTracker = "http://127.0.0.1:8470";
    std::string bannerTapTracker = "http://127.0.0.1:8470";
    std::string mobileSite = "http://127.0.0.1:8470";
    std::string faqSite = "http://127.0.0.1:8470";
    std::string policySite = "http://127.0.0.1:8470";

    // Whole addresses.
    std::string resourceServer = "http://127.0.0.1:8470/pindrel/";
    std::string gameLog = "http://127.0.0.1:8470/gamelog";
    std::string bannerTabPicture;

    // Who is signed in to the messenger on this device.
    std::string messengerAccount = "1";
    std::string bannerTrackingCode = "0";
    std::string pushSenderId = "0";
    std::string storePackage = "brakkon";

    // The web service's public keys for its parameters: one for texts of up to 100 bytes, one for longer.
    // A key that cannot be used fails only the requests that need it.
    RsaPublicKey shortTextKey;
    RsaPublicKey longTextKey;

    // The two key texts of a payment call: 96 and 18 hexadecimal digits.
    std::string paymentKey;
    std::string paymentExtensionKey;

    // The game server's cipher, and the one-time password that stands until the web service gives one.
    std::int32_t cipherSeed = 0x1F3A5C77;
    std::int32_t cipherMultiplier = 0x41C64E6D;
    std::int32_t cipherLengthFactor = 157;
    std::int32_t defaultOtp = 40861934;
};

}  // namespace brakkon
