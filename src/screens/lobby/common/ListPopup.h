// The titled window, over a dimmed page, in which the mailbox and the invitations show their lists.
#pragma once

#include <string>
#include <string_view>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class ListPopup : public UILayer_Bytolbar {
protected:
    // The window goes around a list whose first row stands at `listPosition`.
    ListPopup(Point listPosition, std::string iconLabel, std::string_view title);

    virtual void close() { dispose(); }

    Ref<UIElement> closeButton;
};

}  // namespace brakkon
