// The views on the stage: draws them over the game, and gives them the first say on every touch.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/Gpu.h"
#include "platform/views/View.h"

namespace brakkon {

class Overlay {
public:
    Overlay();
    ~Overlay();

    // The game's views, and the system's, which stay above them whatever is added later.
    View& content() { return *content_; }
    View& system() { return *system_; }
    void clear();

    // The topmost visible view that matches, or null.
    View* find(const std::function<bool(View&)>& matches) const;

    // Each says whether a view took the input.
    bool press(Point at);
    bool move(Point to);
    bool release(Point at);
    bool back();
    void turnWheel(Point at, int stepsDown);

    bool isEmpty() const;
    void draw(Gpu& gpu, Size stage);

private:
    static View* findIn(View& view, const std::function<bool(View&)>& matches);
    static View* touchedIn(View& view, Point at);
    static void drawTree(Gpu& gpu, View& view, Rect clip);

    Ref<View> root_ = make<View>();
    Ref<View> content_ = make<View>();
    Ref<View> system_ = make<View>();
    // The touch stays ours to its end, even when its view leaves meanwhile.
    bool holdsTouch_ = false;
    WeakRef<View> touched_;
    std::optional<Gpu::Program> program_;
};

}  // namespace brakkon
