/*
 * Keeps a tree of views with two layers under one root, and draws it over the game. Drawing goes
 * from parent to child, first child to last, while searches for a touch or a match go the opposite
 * way, so what is painted on top is asked first. A press picks one view, which then gets the moves
 * and the release wherever they fall.
 */
#include "platform/views/Overlay.h"

#include <bit>

#include "platform/PictureProgram.h"
#include "platform/views/Painting.h"

namespace brakkon {
namespace {

std::unique_ptr<Texture> textureOf(Gpu& gpu, const Bitmap& look) {
    if (look.width() == 0 || look.height() == 0) return nullptr;
    // Sides are rounded up to powers of two: a look of 300x120 gets a texture of 512x256, and
    // quadOf scales its coordinates to the part that is filled.
    const auto side = [](int length) {
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
    };
    return gpu.createTexture(look, {side(look.width()), side(look.height())});
}

// The part `shown` of a view that covers `whole`, with `size` texels at the top left of its texture.
Quad quadOf(const Rect& shown, const Rect& whole, Size size, Size texture) {
    // With `whole` 300 wide from x = 100 and a texture 512 wide, a left edge cut to 160 maps to 60
    // / 300 * 300 / 512, about 0.117, so clipping crops the picture and does not squeeze it.
    const auto corner = [&](double x, double y) {
        return Vertex{static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>((x - whole.x) / whole.width * size.width / texture.width),
                      static_cast<float>((y - whole.y) / whole.height * size.height / texture.height)};
    };
    return {corner(shown.x, shown.bottom()), corner(shown.x, shown.y), corner(shown.right(), shown.y),
            corner(shown.right(), shown.bottom())};
}

}  // namespace

Overlay::Overlay() {
    root_->addChild(content_);
    root_->addChild(system_);
}

Overlay::~Overlay() = default;

void Overlay::clear() {
    for (const auto layer : root_->children()) {
        for (const auto view : layer->children()) view->dispose();
    }
}

bool Overlay::isEmpty() const {
    return content_->children().empty() && system_->children().empty();
}

View* Overlay::find(const std::function<bool(View&)>& matches) const {
    return findIn(*root_, matches);
}

View* Overlay::findIn(View& view, const std::function<bool(View&)>& matches) {
    if (!view.isVisible()) return nullptr;
    for (const auto child : view.children().reversed()) {
        if (View* found = findIn(*child, matches)) return found;
    }
    return matches(view) ? &view : nullptr;
}

View* Overlay::touchedIn(View& view, Point at) {
    // A clip shuts out the whole subtree, but bounds count only for the view itself: a child that
    // reaches outside its parent can still be touched.
    if (!view.isVisible() || (view.clip() && !view.clip()->contains(at))) return nullptr;
    for (const auto child : view.children().reversed()) {
        if (View* touched = touchedIn(*child, at)) return touched;
    }
    return view.isTouchable_ && view.bounds().contains(at) ? &view : nullptr;
}

bool Overlay::press(Point at) {
    touched_ = touchedIn(*root_, at);
    holdsTouch_ = static_cast<bool>(touched_);
    if (touched_) touched_->onPress(touched_->toLocal(at));
    return holdsTouch_;
}

bool Overlay::move(Point to) {
    if (touched_) touched_->onDrag(touched_->toLocal(to));
    return holdsTouch_;
}

bool Overlay::release(Point at) {
    View* view = std::exchange(touched_, nullptr).get();
    if (view && view->onRelease(view->toLocal(at))) {
        // A listener may take the view out of its parent, which hears of the click all the same.
        for (WeakRef<View> next = view; next;) std::exchange(next, next->parent())->clicked.emit();
    }
    return std::exchange(holdsTouch_, false);
}

bool Overlay::back() {
    // The match itself does the work here: each visible view is asked in turn, and the search ends
    // at the first whose onBack() returns true.
    return find([](View& view) { return view.onBack(); });
}

void Overlay::turnWheel(Point at, int stepsDown) {
    if (View* view = touchedIn(*root_, at)) view->onWheel(stepsDown);
}

void Overlay::draw(Gpu& gpu, Size stage) {
    if (!program_) program_ = createPictureProgram(gpu);
    const Gpu::Setup games = gpu.setup();
    gpu.setProjection(stage);
    gpu.use(*program_, Blend::Premultiplied);
    drawTree(gpu, *root_, areaOf(stage));
    gpu.setProjection(games.projection);
    gpu.use(games.program, games.blend);
}

void Overlay::drawTree(Gpu& gpu, View& view, Rect clip) {
    if (!view.isVisible()) return;
    if (view.clip()) clip = intersection(clip, *view.clip());
    // The flag is set before paint() runs, so a view that resets it while painting is painted
    // again at the next draw.
    if (!std::exchange(view.isPainted_, true)) view.texture_ = textureOf(gpu, view.paint());
    const Rect whole = view.bounds();
    if (const Rect shown = intersection(whole, clip); view.texture_ && shown.width > 0 && shown.height > 0) {
        gpu.bind(*view.texture_);
        gpu.draw(quadOf(shown, whole, view.size(), view.texture_->size()));
    }
    for (const auto child : view.children()) drawTree(gpu, *child, clip);
}

}  // namespace brakkon
