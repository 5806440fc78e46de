// The lobby's modal message box. A text that is a number, such as an answer's error code, is replaced by the
// message catalogue's text for it.
//
//     MsgBox::open(page(), "구매하시겠습니까?", MsgBox::OK | MsgBox::CANCEL, {this, &TankPage::onConfirm});
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Label.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class MsgBoxButton;

class MsgBox : public UILayer_Bytolbar {
public:
    // The last two are each a box's only button.
    enum Flag : unsigned { YES = 1, NO = 2, OK = 4, CANCEL = 8, USE_FTANK = 16, GO_CHARGE = 32 };

    // In the navy of the art's outlines.
    static constexpr Outline kTextOutline{4, 0x1B2140};

    // Receives the flag of the button that was pressed, or NO for the close button, while the box is still on
    // screen. It may be empty, and does nothing once its owner has gone.
    class Completion {
    public:
        Completion() = default;
        template <class T, class F>
        Completion(T* owner, F function) : owner_(owner), callback_({owner, std::move(function)}) {}

        void operator()(unsigned flag) const {
            if (owner_) (*callback_)(flag);
        }

    private:
        WeakRef<Owner> owner_;
        std::optional<Callback<unsigned>> callback_;
    };

    explicit MsgBox(std::string_view text, unsigned buttonFlags = 0, Completion onComplete = {});
    ~MsgBox() override;

    // Makes a box and adds it to the layer.
    static Ref<MsgBox> open(UILayer_Bytolbar& layer, std::string_view text, unsigned buttonFlags = OK,
                            Completion onComplete = {});

    // Replaces the text, without a look-up, and adds these buttons to those that are there.
    void show(std::string_view text, unsigned buttonFlags);
    // Changes the text and leaves its top left corner where it is.
    void update(std::string_view text);

    // Sent with the box's flags in place of an answer when its text is one that is never shown.
    Signal<unsigned> CLOSE_MSGBOX;

protected:
    // Replaces the text by a centred one that fits the frame.
    void setMessage(std::string_view text);

    void onDispose() override;

    unsigned flags = 0;
    Ref<UIElement> ueDimm;
    Ref<SpriteElement> spPopupBg;
    Ref<UIElement> ueClose;
    Ref<Label> lbMsg;
    Completion completeHandler;

private:
    void btnDraw();
    void answer(unsigned flag);

    std::vector<Ref<MsgBoxButton>> vecBtns;
};

}  // namespace brakkon
