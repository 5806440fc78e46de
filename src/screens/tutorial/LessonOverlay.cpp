/*
 * Builds the coach's pointers, panels and buttons once, all hidden, and afterwards only shows,
 * hides, moves or refills them. The layer itself is moved to HardwareInfo::start(), so the
 * positions given here are in the design area. Both panels share one next button, which show moves
 * to the panel it has just filled. A press leaves through a signal, and the overlay knows nothing
 * of the lesson's steps.
 */
#include "screens/tutorial/LessonOverlay.h"

#include "base/XmlNode.h"
#include "engine/Button.h"
#include "engine/DisplayGroup.h"
#include "engine/HardwareInfo.h"
#include "engine/Label.h"

namespace brakkon {
namespace {

// The points are all measured from the design area's corner, next and the text included; none is
// an offset from the panel's own corner.
struct Layout {
    const char* sprite;
    Point corner;
    Point title;
    Point message;
    LabelStyle messageStyle;
    Point next;
};

constexpr Outline kOutline{7, 0x1B2140};
constexpr LabelStyle kTitleStyle{.color = 0xE4FF00, .size = 40, .align = Align::Center, .outline = kOutline};
constexpr Layout kBoard{
    .sprite = "tutorial_bg",
    .corner = {122, 77},
    .title = {400, 121},
    .message = {400, 192},
    .messageStyle = {.color = 0xFFFFFF, .size = 29, .align = Align::Center, .outline = kOutline},
    .next = {325, 332}};
constexpr Layout kBox{.sprite = "tutorial_popup",
                      .corner = {392, 80},
                      .title = {600, 59},
                      .message = {400, 110},
                      .messageStyle = {.color = 0xFFFFFF, .size = 25, .leading = -2, .outline = kOutline},
                      .next = {516, 192}};
constexpr Point kEndOnBoard{89, 4};

const Layout& layoutOf(LessonOverlay::Panel panel) {
    return panel == LessonOverlay::Panel::Board ? kBoard : kBox;
}

// A hidden button must leave its place free for aiming.
void offer(Button& button, bool isShown) {
    button.visble = button.enable = isShown;
}

void place(SpriteElement& pointer, Point at) {
    pointer.moveTo(at);
    pointer.visble = true;
}

}  // namespace

LessonOverlay::LessonOverlay() {
    moveTo(HardwareInfo::start());
    arrow_ = addPointer("tutorial_arrow");
    highlight_ = addPointer("tutorial_point_3");
    hand_ = addPointer("hand");
    box_ = addPage(Panel::Box);
    board_ = addPage(Panel::Board);
    next_ = addButton(kBoard.next, "tutorial_btn_next", nextPressed);
    // Placed relative to the board: {122, 77} + {89, 4} puts it at {211, 81}.
    end_ = addButton(kBoard.corner + kEndOnBoard, "tutorial_end_reward", endPressed);
    end_->hasOverLabel = false;
}

LessonOverlay::~LessonOverlay() = default;

Ref<SpriteElement> LessonOverlay::addPointer(const char* sprite) {
    auto pointer = add<SpriteElement>({}, sprite);
    pointer->visble = false;
    return pointer;
}

LessonOverlay::Page LessonOverlay::addPage(Panel panel) {
    const Layout& layout = layoutOf(panel);
    const auto group = add<DisplayGroup>({});
    group->visble = false;
    if (panel == Panel::Board) group->add<SpriteElement>({}, "dimm");
    group->add<SpriteElement>(layout.corner, layout.sprite);
    return {group, group->add<Label>(layout.title, "", kTitleStyle),
            group->add<Label>(layout.message, "", layout.messageStyle)};
}

Ref<Button> LessonOverlay::addButton(Point at, const char* sprite, Signal<>& pressed) {
    auto button = add<Button>(at, sprite);
    // The signal is captured by reference and so must outlive the button; the two passed in are
    // members of this overlay. It is emitted as the touch begins, without waiting for the release.
    button->touchBegin.connect(this, [&pressed] { pressed.emit(); });
    offer(*button, false);
    return button;
}

void LessonOverlay::show(Panel panel, std::string_view title, std::string_view message) {
    const Page& page = panel == Panel::Board ? board_ : box_;
    if (panel == Panel::Box) board_.group->visble = false;
    page.group->visble = true;
    if (!title.empty()) page.title->setHtmltext(title);
    // The message is plain text, so it is escaped and the ">" signs in the turn order appear as
    // typed. The title is passed on as it is, because the lesson titles carry font tags.
    const std::string lines = escapeXml(message);
    page.message->setHtmltext(panel == Panel::Board ? "<p align='center'>" + lines + "</p>" : lines);
    next_->moveTo(layoutOf(panel).next);
}

void LessonOverlay::hideBox() {
    box_.group->visble = false;
}

void LessonOverlay::showNext(bool isShown) {
    offer(*next_, isShown);
}

// Works on a board that is already up, since it does not show the group. The two labels stay
// hidden from then on: a later show would fill them but not make them visible, so this belongs to
// the last step.
void LessonOverlay::showEnd() {
    board_.title->visble = board_.message->visble = false;
    offer(*end_, true);
}

void LessonOverlay::showHand(Point fingertip) {
    place(*hand_, fingertip);
}

void LessonOverlay::showArrow(Point at, double rotation) {
    arrow_->rotation = rotation;
    place(*arrow_, at);
}

void LessonOverlay::showHighlight(Point corner, const char* shape) {
    highlight_->setLabel(shape);
    place(*highlight_, corner);
}

void LessonOverlay::hideHand() {
    hand_->visble = false;
}

void LessonOverlay::hidePointers() {
    arrow_->visble = highlight_->visble = false;
}

}  // namespace brakkon
