// What the coach puts over the battle: a large board or a small instruction box, the button that goes on, and
// three things to point with.
#pragma once

#include <string_view>

#include "engine/UILayer.h"

namespace brakkon {

class Button;
class DisplayGroup;
class Label;

class LessonOverlay final : public UILayer {
public:
    enum class Panel { Board, Box };

    LessonOverlay();
    ~LessonOverlay() override;

    // Brings the next button to the panel's own place. The box takes the board's place, while the board
    // stands over the box and leaves it as it is. The title may hold markup; an empty one leaves the panel's
    // last.
    void show(Panel panel, std::string_view title, std::string_view message);
    void hideBox();
    void showNext(bool isShown);
    // The end button takes the place of the board's text.
    void showEnd();

    // In the design area's coordinates.
    void showHand(Point fingertip);
    void showArrow(Point at, double rotation);
    void showHighlight(Point corner, const char* shape);
    void hideHand();
    void hidePointers();

    Signal<> nextPressed;
    Signal<> endPressed;

private:
    struct Page {
        Ref<DisplayGroup> group;
        Ref<Label> title;
        Ref<Label> message;
    };

    Ref<SpriteElement> addPointer(const char* sprite);
    Page addPage(Panel panel);
    Ref<Button> addButton(Point at, const char* sprite, Signal<>& pressed);

    Ref<SpriteElement> arrow_;
    Ref<SpriteElement> highlight_;
    Ref<SpriteElement> hand_;
    Page box_;
    Page board_;
    Ref<Button> next_;
    Ref<Button> end_;
};

}  // namespace brakkon
