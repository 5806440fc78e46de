// The challenger's box. It cannot be dismissed while it counts; with a result it gets its OK button.
#pragma once

#include "screens/lobby/main/friends/Countdown.h"
#include "ui/MsgBox.h"

namespace brakkon {

class RequestPopup final : public MsgBox {
public:
    RequestPopup();

    void showCount(int count) const { countdown_.show(count); }
    void showResult(std::string_view text);

private:
    Countdown countdown_;
};

}  // namespace brakkon
