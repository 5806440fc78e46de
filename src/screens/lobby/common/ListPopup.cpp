/*
 * Places a popup's dimmer, window, icon, title and close button, measuring all but the dimmer from
 * the list's first row, so that the set moves with the list.
 */
#include "screens/lobby/common/ListPopup.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

// From the list.
constexpr Point kWindow{-17, -72};
constexpr Point kIcon{4, -57};
constexpr Point kTitle{52, -36};
constexpr Point kCloseButton{367, -58};

}  // namespace

ListPopup::ListPopup(Point listPosition, std::string iconLabel, std::string_view title) {
    loadDirectly({"/ui/common/popupbg_st03.spr", "/ui/common/icon_popuptitle.spr"});
    addDimmer();
    add<SpriteElement>(listPosition + kWindow, "popupbg_st03");
    add<SpriteElement>(listPosition + kIcon, "icon_popuptitle", std::move(iconLabel));
    add<Label>(listPosition + kTitle, title, lettering::line(28, Align::Left));
    // Bound to a virtual method, so a derived popup that overrides close() gets the touch.
    closeButton = addButton(listPosition + kCloseButton, "btn_close", {this, &ListPopup::close});
}

}  // namespace brakkon
