// Web's operations on the membership, the profile and the account, and those that serve the start-up.
#include "data/OptionInfo.h"
#include "data/TankInfoData.h"
#include "web/StringUtil.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// Stands in when the channel's user data has no nickname, as req_ADDGAMEUSER sends one in every
// case.
constexpr const char* kDefaultNickname = "Brakkon";

// Shared by ADDMEMBER and UPDATEMEMBER, so a key changed here changes both requests.
WebParams toParams(const MemberFacts& facts) {
    return {{"kid", facts.kid}, {"t", facts.t}, {"m", facts.m}, {"d", facts.d},
            {"o", facts.o},     {"c", facts.c}, {"r", facts.r}};
}

// Gives kUnset until an answer to GETMEMBER or ADDMEMBER has stored the member. The requests below
// are sent even then.
int memberWid() {
    return webInfo().webMemberData ? webInfo().webMemberData->Wid : kUnset;
}

// The address is a field of its own outside the parameters, so it stays unencrypted even when they
// are encrypted. The option is read at each call, so the flag in the address follows its current
// value.
WebForm formWithPicture(const WebParams& params, const std::string& address) {
    const bool isShown = OptionInfo::getInstance().isViewImage;
    return WebForm().addParams("data", params).addPlain("i", StringUtil::withPhotoFlag(isShown, address));
}

}  // namespace

void Web::req_GETMEMBER(const std::string& kid) {
    sendParams(GETMEMBER, {{"kid", kid}});
}

// A member who is leaving is stored as well, since later requests need the Wid. Any other failure
// keeps the record already held.
void Web::res_GETMEMBER(const JsonValue& answer) {
    if (!isSuccess(answer) && !hasCode(answer, kLeavingMember)) return;
    webInfo().webMemberData =
        std::make_shared<WebMemberData>(WebMemberData{answer["Wid"].toInt(), answer["Update"].toInt()});
}

void Web::req_ADDMEMBER(const MemberFacts& paramObj) {
    sendParams(ADDMEMBER, toParams(paramObj));
}

void Web::req_UPDATEMEMBER(const MemberFacts& paramObj) {
    sendParams(UPDATEMEMBER, toParams(paramObj));
}

// The answer is read for the Wid alone, so Update keeps its default.
void Web::res_ADDMEMBER(const JsonValue& answer) {
    if (!isSuccess(answer)) return;
    webInfo().webMemberData = std::make_shared<WebMemberData>(WebMemberData{answer["Wid"].toInt()});
}

void Web::req_GETGAMEUSER() {
    sendParams(GETGAMEUSER, {{"wid", memberWid()}});
}

// An answer whose Wid is 0 or kFailedWid carries no profile, and the one already held stays.
void Web::res_GETGAMEUSER(const JsonValue& answer) {
    const int wid = answer["Wid"].toInt();
    if (wid != 0 && wid != kFailedWid) webInfo().webGameUserData = readRecord<WebGameUserData>(answer);
}

// Needs the member's Wid, the channel's user data and the chosen avatar to be in WebInfo
// beforehand. With no tank chosen, tid goes out as kUnset.
void Web::req_ADDGAMEUSER() {
    const WebInfo& info = webInfo();
    const JsonValue& user = info.kaTalkUserData;
    const std::string nickname = user["nickname"].toText();
    const WebParams params{{"wid", memberWid()},
                           {"kid", user["user_id"].toText()},
                           {"n", nickname.empty() ? kDefaultNickname : nickname},
                           {"a", info.selWebGameUserData.Avatar},
                           {"tid", info.selTankInfo ? info.selTankInfo->id : kUnset}};
    send(ADDGAMEUSER, formWithPicture(params, user["profile_image_url"].toText()));
}

void Web::req_UPDATEUSERIMG(const std::string& szImgUrl) {
    send(UPDATEUSERIMG, formWithPicture({{"wid", webInfo().profile().Wid}}, szImgUrl));
}

// Sends the current picture again only to carry the flag that formWithPicture adds, so set
// isViewImage before calling this.
void Web::req_UPDATEUSERIMG_PERMISSION() {
    req_UPDATEUSERIMG(webInfo().profile().ImgUrl());
}

// The profile changes only on success and only if the answer holds an address. A missing one must
// not blank the picture. res_UPDATEUSERNICK does the same for the name.
void Web::res_UPDATEUSERIMG(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    const JsonValue address = answer["NewImgUrl"];
    if (profile && isSuccess(answer) && address.exists()) profile->setImgUrl(address.toText());
}

void Web::req_UPDATEUSERNICK(const std::string& szNick) {
    sendAsPlayer(UPDATEUSERNICK, {{"n", szNick}});
}

void Web::res_UPDATEUSERNICK(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    const JsonValue nickname = answer["NewNick"];
    if (profile && isSuccess(answer) && nickname.exists()) profile->setUserNick(nickname.toText());
}

void Web::req_CHANNELINFO() {
    request(CHANNELINFO);
}

// The limit is taken only together with a list that could be read.
void Web::res_CHANNELINFO(const JsonValue& answer) {
    if (!readList(answer["servers"], webInfo().vecWebChannelData)) return;
    webInfo().maxUserCnt = answer["maxUserCnt"].toInt();
}

void Web::req_GETOTP() {
    sendAsPlayer(GETOTP);
}

void Web::req_LEAVEMEMBER() {
    sendAsPlayer(LEAVEMEMBER);
}

void Web::req_LEAVECANCEL() {
    sendAsPlayer(LEAVECANCEL);
}

void Web::req_NOTICE() {
    request(NOTICE);
}

// WebInfo::openPage waits for this answer, and its handler takes no data from it: that an answer
// came is enough to open the page.
void Web::req_CHECKINTERNET() {
    request(CHECKINTERNET);
}

}  // namespace brakkon
