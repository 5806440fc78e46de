/*
 * Signs the player in by a chain of one-time handlers: each step registers the next handler before
 * it makes its request, and the answer decides where the chain goes. start() leads from the URL
 * table to the member record and, where needed, the device's facts. request_GETGAMEUSER() joins at
 * the profile, which is followed by picture, nickname, friends and channels. Several steps read
 * webInfo() and not the answer, so the store must be filled before these handlers run.
 * COMPLETE_INIT reports the end, be it success, failure or a new user.
 */
#include "web/WebDataInitor.h"

#include <fmt/format.h>

#include "engine/HardwareInfo.h"
#include "messenger/KakaoInterface.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr int kNoMember = -10;
constexpr int kAlreadyFriends = 5101;
// No run resets the count, so it holds for the object's whole life: eleven answers are handled,
// and from the twelfth on onProfile() reports a failure.
constexpr int kMostProfileAnswers = 11;

std::string loginField(std::string_view key) {
    return webInfo().kaTalkUserData[key].toText();
}

// Reads kaTalkSystem, so the messenger's reply must be stored first. The last value is one
// product: a width of 1280 and a height of 720 give 921600.
MemberFacts memberFacts(bool isUpdate) {
    const JsonValue& device = webInfo().kaTalkSystem;
    return {.kid = loginField("user_id"),
            .t = isUpdate ? "u" : "i",
            .m = device["manufacturer"].toText(),
            .d = device["model"].toText(),
            .o = "android",
            .c = device["network_operator_name"].toText(),
            .r = HardwareInfo::WIDTH * HardwareInfo::HEIGHT};
}

}  // namespace

// Both are defined here, where KakaoInterface is a complete type; the header only declares it, and
// messenger_ refers to it.
WebDataInitor::WebDataInitor() = default;
WebDataInitor::~WebDataInitor() = default;

// The messenger's login must be in kaTalkUserData by now, since the member is asked for by its
// user_id.
void WebDataInitor::start() {
    web().addHandlerOnce(Web::GETURL, this, &WebDataInitor::onUrlTable);
    web().req_GETURL();
}

void WebDataInitor::onUrlTable() {
    web().addHandlerOnce(Web::GETMEMBER, this, &WebDataInitor::onMember);
    web().req_GETMEMBER(loginField("user_id"));
}

void WebDataInitor::onMember(const JsonValue& answer) {
    WebInfo& info = webInfo();
    info.isLeaveUser = hasCode(answer, Web::kLeavingMember);
    // Three signs together mean a new member: the code, and both Wid and Update being 0. With the
    // code alone the chain fails below.
    if (hasCode(answer, kNoMember) && answer["Wid"].isCode(0) && answer["Update"].isCode(0)) {
        return askDeviceFacts(Web::ADDMEMBER);
    }
    // A member who is leaving still goes on. The record is read after the code has passed, so an
    // answer with either code must have stored one.
    const bool isMember = (isSuccess(answer) || info.isLeaveUser) && info.webMemberData->Wid != 0;
    if (!isMember) return fail();
    if (info.webMemberData->Update == 1) return askDeviceFacts(Web::UPDATEMEMBER);
    request_GETGAMEUSER();
}

void WebDataInitor::askDeviceFacts(std::string_view requestId) {
    // Keeps a view, not a copy: the id must outlive the wait for the messenger.
    getMemberState = requestId;
    messenger_ = HardwareInfo::cpuState == HardwareInfo::CPU_X86 ? make<KakaoInterface>() : &ki();
    // Connected before the call, so that even an immediate reply is heard.
    messenger_->status.connect(this, &WebDataInitor::onMessengerStatus);
    messenger_->getSystemInfomation();
}

void WebDataInitor::onMessengerStatus(const StatusEvent& event) {
    // The same signal carries other events; they are passed over, and the connection stays for the
    // one awaited.
    if (event.level != KakaoEvent::GET_SYSTTEM_INFOMATION &&
        event.level != KakaoEvent::GET_PHONE_INFORMATION) {
        return;
    }
    // Disconnected first, or a second matching event would send the member request twice.
    messenger_->status.disconnect(this);
    webInfo().kaTalkSystem = JsonValue::parse(event.code);
    web().addHandlerOnce(getMemberState, this, &WebDataInitor::onMemberSaved);
    if (getMemberState == Web::UPDATEMEMBER) {
        web().req_UPDATEMEMBER(memberFacts(true));
    } else {
        web().req_ADDMEMBER(memberFacts(false));
    }
}

void WebDataInitor::onMemberSaved(const JsonValue& answer) {
    if (!isSuccess(answer)) return fail();
    request_GETGAMEUSER();
}

void WebDataInitor::request_GETGAMEUSER() {
    hasSentPicture_ = false;
    hasSentNickname_ = false;
    web().addHandlerOnce(Web::GETGAMEUSER, this, &WebDataInitor::onProfile);
    web().req_GETGAMEUSER();
}

void WebDataInitor::onProfile(const JsonValue& answer) {
    // A chain that has given up still answers, or its caller would wait for ever.
    if (cntCallGetGameUser == kMostProfileAnswers) return fail();
    ++cntCallGetGameUser;
    // Anything but an object fails before the test for 0, so a malformed answer cannot pass for a
    // new user.
    const int wid = answer["Wid"].toInt();
    if (!answer.isObject() || wid == Web::kFailedWid) return fail();
    if (wid == 0) return COMPLETE_INIT.emit({.isNewUser = true});
    checkPictureAndNickname();
}

// Also the handler of its own two updates, so it runs again after each answer, whatever that says.
// If both values differ, the first pass sends the picture, the second the nickname, and the third
// asks for the friends. exchange() sets a flag only when its value differs; a refused picture
// still differs on the next pass, but the flag lets the nickname have its turn.
void WebDataInitor::checkPictureAndNickname() {
    // Without an account the chain ends well here, and neither friends nor channels are asked for.
    if (!webInfo().hasTalkAccount()) return succeed();
    const WebGameUserData& profile = webInfo().profile();
    const std::string picture = loginField("profile_image_url");
    const std::string nickname = loginField("nickname");
    if (picture != profile.ImgUrl() && !std::exchange(hasSentPicture_, true)) {
        web().addHandlerOnce(Web::UPDATEUSERIMG, this, &WebDataInitor::checkPictureAndNickname);
        web().req_UPDATEUSERIMG(picture);
    } else if (nickname != profile._UserNick && !std::exchange(hasSentNickname_, true)) {
        web().addHandlerOnce(Web::UPDATEUSERNICK, this, &WebDataInitor::checkPictureAndNickname);
        web().req_UPDATEUSERNICK(nickname);
    } else {
        web().addHandlerOnce(Web::FRIENDLIST, this, &WebDataInitor::onFriendList);
        web().req_FRIENDLIST();
    }
}

void WebDataInitor::onFriendList(const JsonValue& answer) {
    if (!answer["friends"].exists()) return fail();
    // One batch a run: friends beyond it wait for a later run.
    const std::vector<std::string> kids = webInfo().arrToSendKid();
    if (kids.empty()) return askChannels();
    web().addHandlerOnce(Web::GETFRIENDSMEMBER, this, &WebDataInitor::onFriendMembers);
    web().req_GETFRIENDSMEMBER(fmt::to_string(fmt::join(kids, ",")));
}

void WebDataInitor::onFriendMembers(const JsonValue& answer) {
    // Rows with the Wids 12, 0 and 15 are sent on as "12,15".
    const std::vector<JsonValue> rows = answer["friends"].items();
    if (rows.empty()) return askChannels();
    std::vector<int> wids;
    for (const JsonValue& row : rows) {
        // 0 stands for a messenger friend who is no member.
        if (const int wid = row["Wid"].toInt(); wid != 0) wids.push_back(wid);
    }
    web().addHandlerOnce(Web::ADDFRIEND, this, &WebDataInitor::onFriendsAdded);
    web().req_ADDFRIEND(fmt::to_string(fmt::join(wids, ",")));
}

void WebDataInitor::onFriendsAdded(const JsonValue& answer) {
    // Being friends already is as good as success, so a repeated sign-in does not fail here.
    if (!isSuccess(answer) && !hasCode(answer, kAlreadyFriends)) return fail();
    askChannels();
}

void WebDataInitor::askChannels() {
    // succeed() takes no answer, so whatever is delivered for the channels ends the chain well.
    web().addHandlerOnce(Web::CHANNELINFO, this, &WebDataInitor::succeed);
    web().req_CHANNELINFO();
}

}  // namespace brakkon
