/*
 * Shows the options once their sprites are loaded, and guards the exits with a yes or no question.
 * The constructor only starts the load; build() then adds the switches, links and exits. Their
 * buttons go into controls_, so that confirm() can disable them together while a question is open.
 * Which exits appear, and how the popup closes, depends on option_.
 */
#include "panels/OptionPopupLayer.h"

#include <array>

#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/Button.h"
#include "engine/PopUp.h"
#include "engine/SpriteManager.h"
#include "net/CommunicationManager.h"
#include "panels/Lettering.h"
#include "panels/SignOut.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr std::array kFiles{"/ui/option/bg_option.spr",
                            "/ui/option/btn_op01.spr",
                            "/ui/option/btn_op02.spr",
                            "/ui/option/btn_op03.spr",
                            "/ui/option/btn_withdraw.spr",
                            "/ui/option/btn_inquiry.spr",
                            "/ui/option/btn_management_policy.spr",
                            "/ui/common/icon_popuptitle.spr",
                            "/ui/common/btn_gray.spr",
                            "/ui/common/dimm.spr"};

constexpr int kLogOutQuestion = 10002;
constexpr int kWithdrawQuestion = 10003;
constexpr int kLeaveQuestion = 10005;

constexpr Point kPopup{185, 53};
constexpr Point kTitleIcon{18, 11};
constexpr Point kTitle{66, 32};
constexpr Point kCloseButton{380, 10};
constexpr Point kMusicSwitch{26, 72};
constexpr Point kEffectSwitch{156, 72};
constexpr Point kPhotoSwitch{286, 72};
constexpr Point kFaqButton{26, 206};
constexpr Point kPolicyButton{221, 206};
constexpr Point kLogOutButton{26, 268};
constexpr Point kWithdrawButton{286, 268};
constexpr Point kLeaveButton{103, 268};
constexpr Point kLeaveCaption{112, 24};
constexpr Point kUserId{26, 346};
constexpr Point kVersion{404, 346};

}  // namespace

OptionPopupLayer::OptionPopupLayer(Mode option) : option_(option) {
    moveTo(option_ == Mode::GAME ? HardwareInfo::start() + kPopup : kPopup);
    SpriteManager& sprites = SpriteManager::getInstance();
    for (const char* file : kFiles) sprites.push(file);
    // Connected before load(), so that a load that completes at once is still heard. Until build()
    // has run, controls_ is empty and setAnswering() does nothing.
    sprites.complete.connectOnce(this, &OptionPopupLayer::build);
    sprites.load();
}

void OptionPopupLayer::build() {
    isTopCheck = option_ == Mode::LOBBY;
    // In the lobby the layer itself sits at kPopup, so moving the dimmer by (-185, -53) brings it
    // back to the origin of the page.
    if (option_ == Mode::LOBBY) addDimmer()->moveTo(kPopup * -1);
    add<UIElement>({}, "bg_option")->hasOverLabel = false;
    add<SpriteElement>(kTitleIcon, "icon_popuptitle", "option");
    add<Label>(kTitle, "옵션", lettering::line(28, Align::Left));

    addSwitch(kMusicSwitch, "btn_op02", &OptionInfo::isBgm);
    addSwitch(kEffectSwitch, "btn_op01", &OptionInfo::isEffect);
    addSwitch(kPhotoSwitch, "btn_op03", &OptionInfo::isViewImage);

    // The URL is copied into the callback, because the strings put together below are gone by the
    // time of a touch.
    const auto link = [this](const std::string& url) {
        return Callback<>(this, [url] { platform().openUrl(url); });
    };
    const Settings& settings = platform().settings();
    addControl(kFaqButton, "btn_inquiry", link(settings.faqSite + "/m/faq/faq.asp?gameCode=Sorbek"));
    addControl(kPolicyButton, "btn_management_policy",
               link(settings.policySite + "/mobile/GamePolicyPelvad.asp"));
    addExits();

    add<Label>(kUserId, "UserID " + MyInfo::getInstance().user_id, lettering::line(15, Align::Left));
    add<Label>(kVersion, "VERSION " + HardwareInfo::VERSION, lettering::line(15, Align::Right));
    addControl(kCloseButton, "btn_close", {this, &OptionPopupLayer::close})->hasOverLabel = false;
    createUI();
}

void OptionPopupLayer::addSwitch(Point position, const std::string& sprite, bool OptionInfo::*setting) {
    const auto button = add<ToggleButton>(position, sprite);
    // The toggled state stands for off, hence the negation: a setting that is true starts
    // untoggled. The handler flips and saves the setting at each touch, so close() has nothing
    // left to store.
    button->setToggle(!(OptionInfo::getInstance().*setting));
    button->touchEnd.connect(this, [setting] {
        OptionInfo& options = OptionInfo::getInstance();
        options.*setting = !(options.*setting);
        options.saveData();
    });
    controls_.push_back(button);
}

Ref<UIElement> OptionPopupLayer::addControl(Point position, std::string sprite, Callback<> onTouchEnd) {
    return controls_.emplace_back(addButton(position, std::move(sprite), std::move(onTouchEnd)));
}

void OptionPopupLayer::addExits() {
    if (option_ == Mode::GAME) {
        const auto leave = addControl(kLeaveButton, "btn_gray", {this, &OptionPopupLayer::askToLeave});
        addOn<Label>(leave, kLeaveCaption, "로비로 나가기", lettering::line(25));
    } else {
        addControl(kLogOutButton, "kakao_logout", {this, &OptionPopupLayer::askToLogOut})->hasOverLabel =
            false;
        addControl(kWithdrawButton, "btn_withdraw", {this, &OptionPopupLayer::askToWithdraw});
    }
}

// Reaches the switches and the close button as well, so the player cannot close the popup from
// under an open question.
void OptionPopupLayer::setAnswering(bool isAnswering) {
    for (const auto& control : controls_) control->enable = isAnswering;
}

// Disables the buttons, asks, and acts on the answer. Yes leaves them disabled; for a match,
// leaveMatch() or leaveRefused() enables them again when the player has to stay. No enables them
// first and then runs onNo, which is tested because calling an empty std::function throws. Both
// functions are captured by copy, as the parameters are gone when the answer comes.
void OptionPopupLayer::confirm(int messageCode, std::function<void()> onYes, std::function<void()> onNo) {
    setAnswering(false);
    question_ = PopUp::show(MessageList::getInstance().getMessage(messageCode), PopUp::YES_NO);
    question_->result.connect(this, [=, this](PopUp::Answer answer) {
        if (answer == PopUp::YES) return onYes();
        setAnswering(true);
        if (onNo) onNo();
    });
}

void OptionPopupLayer::askToLogOut() {
    confirm(kLogOutQuestion, [] { SignOut::getInstance().logOut(); });
}

void OptionPopupLayer::askToWithdraw() {
    confirm(
        kWithdrawQuestion, [] { SignOut::getInstance().withdraw(); },
        [] { web().Log().WITHDRAWAL_CANCEL(); });
}

void OptionPopupLayer::askToLeave() {
    confirm(kLeaveQuestion, [this] { leaveMatch(); });
}

// Without a connection no refusal could arrive, so the buttons are given back at once. Otherwise
// they stay disabled until the server refuses or this layer is disposed.
void OptionPopupLayer::leaveMatch() {
    const CommunicationManager& link = CommunicationManager::getInstance();
    if (!link.isConnected()) return setAnswering(true);
    link.send(pkOP_GAME_LEAVE_REQ());
}

void OptionPopupLayer::leaveRefused() {
    // A question that is still open keeps the buttons disabled; answering it with no will enable
    // them.
    if (!question_) setAnswering(true);
}

void OptionPopupLayer::close() {
    // Sent at each touch of the close button, whether or not a switch was changed, and before the
    // layer goes away.
    web().req_UPDATEUSERIMG_PERMISSION();
    if (option_ == Mode::GAME) return mainUiLayerClose.emit();
    dispose();
}

void OptionPopupLayer::onDispose() {
    // A match can end under the question, which would then be asked of nobody.
    if (question_) question_->dispose();
    UILayer_Bytolbar::onDispose();
}

}  // namespace brakkon
