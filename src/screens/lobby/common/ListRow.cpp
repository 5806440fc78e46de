/*
 * Ties a row to the list that holds it: a press on the background starts the list's drag, a
 * release stops it, and drawing and hit testing first ask the list whether the row is in its
 * window. A row outside a list skips that test. A photo's address is stored at once, but its
 * picture is made in render().
 */
#include "screens/lobby/common/ListRow.h"

#include "engine/WebImage.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/ScrollList.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

constexpr int kMedals = 3;
constexpr Point kMedal{5, 12};
constexpr Point kRankNumber{26, 35};
constexpr int kPhotoSide = 55;

}  // namespace

ListRow::ListRow() : ListRow("f_list_slot", "f_list_slot") {
    loadDirectly({"/ui/main/f_list_slot.spr"});
}

ListRow::ListRow(std::string sprite, std::string label)
    : uiBg(add<SteadyElement>({}, std::move(sprite), std::move(label))) {
    uiBg->touchBegin.connect(this, &ListRow::onPress);
    uiBg->touchEnd.connect(this, &ListRow::onRelease);
}

ListRow::~ListRow() = default;

void ListRow::onPress() {
    if (list_) list_->goDrag();
}

void ListRow::onRelease() {
    if (list_) list_->stopDrag();
}

void ListRow::addRankBadge(int listIdx) {
    // Indices count from 0 and places from 1: index 2 still gets the medal "ranking03", index 3
    // the number 4.
    const std::string place = std::to_string(listIdx + 1);
    if (listIdx < kMedals) {
        loadDirectly({"/ui/main/icon_rank.spr"});
        add<SpriteElement>(kMedal, "icon_rank", "ranking0" + place);
    } else {
        add<Label>(kRankNumber, place, lettering::line(place.size() > 2 ? 19 : 24));
    }
}

Ref<Label> ListRow::fitted(std::string_view text, LabelStyle style, double room) {
    auto label = make<Label>(text, style);
    if (label->width() <= room) return label;
    // Text 200 wide in a room of 150 gets a scaleX of 0.75.
    style.scaleX = room / label->width();
    return make<Label>(text, style);
}

void ListRow::addPhotoFrame(Point position) {
    loadDirectly({"/ui/main/user_pic_bg.spr"});
    photoPosition_ = position;
    add<SpriteElement>(position, "user_pic_bg");
}

void ListRow::showPhoto(const std::string& url) {
    // The same address keeps the picture already made, so a refresh does not build it again.
    if (url == photoUrl_) return;
    photoUrl_ = url;
    disposeAt(std::exchange(photo_, nullptr));
}

void ListRow::render() {
    if (list_ && !list_->shows(*this)) return;
    if (!photo_ && !photoUrl_.empty())
        photo_ = add<WebImage>(photoPosition_, photoUrl_, kPhotoSide, kPhotoSide);
    UILayer_Bytolbar::render();
}

UIElement* ListRow::elementAt(Point point) const {
    // A row partly outside the window still counts as shown, so the point itself must lie inside
    // too.
    if (list_ && !(list_->showsPoint(point) && list_->shows(*this))) return nullptr;
    return UILayer_Bytolbar::elementAt(point);
}

}  // namespace brakkon
