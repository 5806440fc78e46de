/*
 * Scrolls by moving the whole layer against its frame, so the scrolled distance is not stored but
 * read back from the position. A row's press leads to goDrag(), and dragArea() clamps the position
 * before it emits moved. The range follows from the record count given to reset(), not from the
 * rows present.
 */
#include "screens/lobby/common/ScrollList.h"

#include <algorithm>

namespace brakkon {
namespace {

constexpr std::size_t kShortList = 5;
constexpr std::size_t kRowsAboveOwn = 2;

}  // namespace

ScrollList::ScrollList(const Frame& frame) : frame_(frame) {
    moveTo(frame.position);
    designArea_->moveTo(HardwareInfo::start());
    setMask(frame.clip, frame.axis, designArea_);
}

void ScrollList::reset(std::size_t recordCount) {
    // The row that would have ended the drag is about to go.
    _isDrag = false;
    for (const auto row : listLayer.reversed()) row->dispose();
    recordCount_ = recordCount;
    clamp();
}

void ScrollList::addRow(std::size_t index, const Ref<ListRow>& row) {
    const double line = frame_.pitch * static_cast<double>(index / frame_.rowsPerLine);
    const double inLine = frame_.pitchInLine * static_cast<double>(index % frame_.rowsPerLine);
    row->moveTo(isVertical() ? Point{inLine, line} : Point{line, inLine});
    row->list_ = this;
    addChild(row);
}

void ScrollList::goDrag() {
    if (recordCount_ > frame_.dragThreshold) startDrag(isVertical() ? "y" : "x");
}

void ScrollList::dragArea() {
    clamp();
    moved.emit();
}

void ScrollList::clamp() {
    scrollTo(std::clamp(scrolled(), 0.0, scrollRange()));
}

double ScrollList::scrollRange() const {
    // Rounds up, so that a part-filled line counts: 7 records at 3 to a line make 3 lines.
    const std::size_t lines = (recordCount_ + frame_.rowsPerLine - 1) / frame_.rowsPerLine;
    return std::max(0.0, frame_.pitch * static_cast<double>(lines) - windowLength());
}

void ScrollList::scrollTo(double distance) {
    moveTo(frame_.position - (isVertical() ? Point{0, distance} : Point{distance, 0}));
}

void ScrollList::bringIntoView(std::size_t ownIndex) {
    if (recordCount_ <= kShortList || ownIndex <= kRowsAboveOwn || ownIndex >= recordCount_) return;
    // Index 7 scrolls by 5 pitches, which leaves rows 5 and 6 above it. Nothing is clamped until
    // the next drag step or reset().
    scrollTo(frame_.pitch * static_cast<double>(ownIndex - kRowsAboveOwn));
}

double ScrollList::windowStart() const {
    return along(HardwareInfo::start() + Point{frame_.clip.x, frame_.clip.y});
}

bool ScrollList::shows(const ListRow& row) const {
    const double start = along(row.absolutePosition()) - windowStart();
    // With a pitch of 76, a row at -75 still counts as shown and one at -76 does not.
    return start > -frame_.pitch && start < windowLength();
}

bool ScrollList::showsPoint(Point point) const {
    const double distance = along(point) - windowStart();
    return distance >= 0 && distance < windowLength();
}

}  // namespace brakkon
