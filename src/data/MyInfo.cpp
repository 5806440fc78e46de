/*
 * Copies a JSON profile into the local player's fields through a table that pairs each key with a
 * member.
 */
#include "data/MyInfo.h"

#include "data/JsonField.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {
namespace {

// Holds only members of the types that JsonField can carry, so the vectors and `resultInfo` have
// no row. A new flag, number or text needs one before a profile can set it.
constexpr JsonField<MyInfo> kFields[] = {
    {"wid", &MyInfo::wid},
    {"avatar", &MyInfo::avatar},
    {"leagueType", &MyInfo::leagueType},
    {"isViewImage", &MyInfo::isViewImage},
    {"profile_image_url", &MyInfo::profile_image_url},
    {"nickname", &MyInfo::nickname},
    {"user_id", &MyInfo::user_id},
    {"isChangeTankStatus", &MyInfo::isChangeTankStatus},
    {"isInitPush", &MyInfo::isInitPush},
    {"isPopupReview", &MyInfo::isPopupReview},
    {"otp", &MyInfo::otp},
    {"channelID", &MyInfo::channelID},
    {"isChannelMove", &MyInfo::isChannelMove},
    {"isChannelOut", &MyInfo::isChannelOut},
    {"friendwid", &MyInfo::friendwid},
    {"subtankid", &MyInfo::subtankid},
    {"gameWithFriend", &MyInfo::gameWithFriend},
    {"roomNum", &MyInfo::roomNum},
    {"gameEnergy", &MyInfo::gameEnergy},
    {"chargeCoin", &MyInfo::chargeCoin},
    {"winContinuity", &MyInfo::winContinuity},
};

}  // namespace

// Reads the settings on construction, so the platform must be ready before MyInfo is first used.
MyInfo::MyInfo() : otp(platform().settings().defaultOtp) {}

void MyInfo::copyProfile(const JsonValue& profile) {
    // Goes by the profile's keys, not the table's: a field whose key is absent keeps its value,
    // and an unknown key is skipped.
    for (const auto& [key, value] : profile.members()) {
        for (const auto& field : kFields) {
            if (key == field.key()) field.read(*this, value);
        }
    }
}

}  // namespace brakkon
