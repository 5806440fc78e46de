// How a sandbox is set up, and what may be changed while it runs.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/core/Scheduler.h"

namespace brakkon::sandbox {

constexpr int kChannels = 2;

struct CipherConstants {
    std::int32_t seed = 0x1F3A5C77;
    std::int32_t multiplier = 0x41C64E6D;
    std::int32_t lengthFactor = 157;
};

struct Options {
    // Free ports, and the folders where a build leaves them. The keys go there too, since making them is
    // the one slow part of a start.
    static Options forBuild(const std::filesystem::path& build, std::filesystem::path data,
                            ClockFunction clock);

    ClockFunction clock;
    std::uint32_t seed = 1;

    // 0 takes a free port.
    int webPort = 0;
    std::array<int, kChannels> channelPorts{};
    CipherConstants cipher;

    // Written: the accounts and the clients' settings; the RSA keys.
    std::filesystem::path data;
    std::filesystem::path keys;
    // Read: the XML catalogues; config.xml, install.zip and files/; the pages and pictures.
    std::filesystem::path catalogues;
    std::filesystem::path resources;
    std::filesystem::path site;
};

struct Notice {
    enum Type { Dialog = 0, Page = 1, Forced = 3, GiftText = 100, InvitationText = 101, IdleGiftText = 102 };

    int type = Dialog;
    std::string content;
};

struct WebOptions {
    std::string lowestVersion = "1.0.0";
    std::string recommendedVersion = "1.0.0";
    bool encryptsParameters = true;
    bool hasMonthlyEvent = false;
    std::vector<Notice> notices = {
        {Notice::GiftText, "[sname]님이 Brakkon에서 탄을 보냈어요. 한 판 어때요?"},
        {Notice::InvitationText, "[sname]님이 Brakkon에 초대했어요. 바람을 읽고 한 방을 날려 보세요!"},
        {Notice::IdleGiftText, "[sname]님이 기다리고 있어요. 정비를 마치고 Brakkon으로 돌아오세요!"},
    };
};

// Weak always falls short and Strong never errs. Matched misses as a computer of the player's league
// should: often and widely in the lowest leagues, so that a new player can win, and less and less above.
enum class Skill { Weak, Fair, Matched, Strong };

// Read when a room is opened or a match begins. What is not set is left to chance.
struct MatchOptions {
    std::optional<std::uint32_t> seed;
    std::optional<int> map;
    std::optional<int> wind;
    // 0 is whoever was in the room first.
    std::optional<int> firstSeat;
    Skill computer = Skill::Matched;
    // How long matchmaking waits for a second player.
    int searchSeconds = 6;
};

}  // namespace brakkon::sandbox
