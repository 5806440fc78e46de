// The frame of every list of the lobby: rows of one size in a clipped window, scrolled by dragging any of
// them. It places and clips itself, so its holder stands at the design area's origin and only adds it.
#pragma once

#include <cstddef>

#include "screens/lobby/common/ListRow.h"
#include "screens/lobby/common/PinnedLayer.h"

namespace brakkon {

class ScrollList : public PinnedLayer {
public:
    static constexpr int ROW_HEIGHT = 76;

    struct Frame {
        // Where the first row stands before any scrolling, and the window, of which only the extent along
        // the scrolling counts.
        Point position;
        Rect clip;
        // A list of no more records than this cannot be dragged.
        std::size_t dragThreshold = 4;
        MaskType axis = MaskType::MASK_TYPE_V;
        // From one line of rows to the next. A grid has several rows to a line.
        double pitch = ROW_HEIGHT;
        std::size_t rowsPerLine = 1;
        double pitchInLine = 0;
    };

    void goDrag();

    // How far the list has been scrolled, and how far it can be.
    double scrolled() const { return along(frame_.position) - along({x(), y()}); }
    double scrollRange() const;

    // Whether any of the row, and whether that point of the view, lies in the window.
    bool shows(const ListRow& row) const;
    bool showsPoint(Point point) const;

    // After each step of a drag.
    Signal<> moved;

protected:
    explicit ScrollList(const Frame& frame);

    // Disposes the rows, for a list of so many records. It keeps its position as far as they allow.
    void reset(std::size_t recordCount);
    // The rows may be added at any time, and disposed one by one.
    void addRow(std::size_t index, const Ref<ListRow>& row);

    // In a long list, shows the player's own row in the third place, even if that leaves a gap at the end.
    void bringIntoView(std::size_t ownIndex);
    void scrollTo(double distance);

    void dragArea() override;

private:
    bool isVertical() const { return frame_.axis == MaskType::MASK_TYPE_V; }
    double along(Point point) const { return isVertical() ? point.y : point.x; }
    double windowStart() const;
    double windowLength() const { return along({frame_.clip.width, frame_.clip.height}); }
    void clamp();

    Frame frame_;
    // What the clip is measured from.
    Ref<DisplayBase> designArea_ = make<DisplayBase>();
    std::size_t recordCount_ = 0;
};

}  // namespace brakkon
