/*
 * Takes a popup from a bare countdown to a result with a picture and an OK button.
 */
#include "screens/lobby/main/friends/RequestPopup.h"

#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

constexpr Point kCountdown{405, 276};
constexpr Point kPicture{379, 131};

}  // namespace

RequestPopup::RequestPopup() : MsgBox("친구에게 대전 요청 중입니다."), countdown_(*this, kCountdown) {
    loadDirectly({"/ui/popup/popup_img.spr"});
    ueClose->visble = ueClose->enable = false;
}

void RequestPopup::showResult(std::string_view text) {
    // The box already shows a result: only the text changes, so the picture is not added twice.
    if (flags == OK) return setMessage(text);
    countdown_.hide();
    add<SpriteElement>(kPicture, "popup_img");
    show(text, OK);
}

}  // namespace brakkon
