// The three kinds of button that a message box has. Each is a layer, and reports its flag when it is touched.
#pragma once

#include <string>
#include <string_view>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class MsgBoxButton : public UILayer_Bytolbar {
public:
    // The button for one of MsgBox's flags.
    static Ref<MsgBoxButton> create(unsigned flag);

    Signal<unsigned> CLOSE_MSGBOX;

protected:
    MsgBoxButton(unsigned flag, Point position, std::string sprite);
};

class FlagButton : public MsgBoxButton {
public:
    FlagButton(unsigned flag, std::string_view caption);
};

// A plain button with a caption of its maker's choice.
class Btn_Flexible final : public FlagButton {
public:
    Btn_Flexible(unsigned flag, std::string_view caption);
};

// A wide button that names the price of using a friend's tank at once.
class Btn_USE_FTANK final : public MsgBoxButton {
public:
    Btn_USE_FTANK(unsigned flag, std::string_view caption);
};

}  // namespace brakkon
