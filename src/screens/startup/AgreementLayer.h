// Three agreements, each a scrolling text with a check box. The first two are required; the third is the
// choice to show one's photo.
#pragma once

#include <array>

#include "engine/UILayer.h"

namespace brakkon {

class TextBox;

class AgreementLayer : public UILayer {
public:
    AgreementLayer();
    ~AgreementLayer() override;

    Signal<> complete;

protected:
    void touchBeginHandler(const TouchEvent& event) override;
    void touchMoveHandler(const TouchEvent& event) override;
    void touchEndHandler(const TouchEvent& event) override;
    void onDispose() override;

private:
    struct Agreement {
        bool isTicked() const { return check->label == "OVER"; }

        Ref<TextBox> text;
        Ref<SpriteElement> check;
    };

    void addAgreement(std::size_t index);
    void onAgree();
    void remind();
    void onReminderClosed();

    std::array<Agreement, 3> agreements_;
    // The text under a scroll gesture, and where the finger was last.
    WeakRef<TextBox> scrolled_;
    double lastY_ = 0;
};

}  // namespace brakkon
