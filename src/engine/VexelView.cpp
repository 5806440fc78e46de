/*
 * Fits the design area to the screen, then on each stage frame clears the GPU and, while drawing
 * is on, draws the scenes from first to last and the loading overlay over them. Presses search the
 * same list from the other end. Pictures pass through visiblePart(), which trims them, and become
 * a quad for the shader and the GPU.
 */
#include "engine/VexelView.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/DefaultShader.h"
#include "engine/UILayer.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Stage.h"

namespace brakkon {

VexelView::VexelView(int width, int height)
    : _width(width), _height(height), gpu_(platform().gpu()), shader_(std::make_unique<DefaultShader>()) {
    // Has to come before the projection, which takes the widened size.
    fitTo(platform().stage().size());
    gpu_.setProjection({_width, _height});
    shader_->setup(gpu_);
    ZoGlobals::sv = this;
    platform().stage().enterFrame.connect(this, &VexelView::onEnterFrame);
    // Made before any layer, the view hears each press first.
    platform().stage().pointerDown.connect(this, &VexelView::onPointerDown);
    // Posted rather than emitted here, because nobody can connect to init until the constructor
    // has returned.
    platform().loop().post({this, [this] { init.emit(); }});
}

// Defined here because deleting the shader needs its full type, which the header only declares.
VexelView::~VexelView() = default;

void VexelView::fitTo(Size screen) {
    const Size design{_width, _height};
    const double width = screen.width;
    const double height = screen.height;
    // The larger ratio makes the whole design area fit. A design of 800 by 480 on a screen of 1600
    // by 1200 has ratios 0.5 and 0.4: the scale is 0.5, the height grows to 600 and START_Y is 60.
    scale = std::max(design.width / width, design.height / height);
    if (design.width / width > design.height / height) {
        _height = std::max(design.height, toInt32(height / width * design.width));
    } else {
        _width = std::max(design.width, toInt32(width / height * design.height));
    }
    HardwareInfo::START_X = (_width - design.width) / 2;
    HardwareInfo::START_Y = (_height - design.height) / 2;
}

void VexelView::onPointerDown(Point at) {
    // Cleared first, so a press that hits no element leaves no layer on top. A layer without an
    // element at the point lets the search go on beneath it.
    pressedLayer_ = nullptr;
    const Point point = at * scale;
    for (const auto scene : scenes_.reversed()) {
        auto* layer = dynamic_cast<UILayer*>(scene.get());
        if (layer && layer->elementAt(point)) {
            pressedLayer_ = layer;
            return;
        }
    }
}

void VexelView::onEnterFrame() {
    gpu_.clear();
    if (!isDrawing_) return;
    render();
    if (!isLoading) return;
    for (IDisplayObject* element : {spDimm.get(), spLoading.get(), lbLoading.get()}) {
        if (element) element->render(*this);
    }
}

void VexelView::render() {
    for (const auto scene : scenes_) scene->render();
}

void VexelView::addRenderScene(Ref<IDisplayLayer> scene) {
    if (!scene->isDisposed()) scenes_.insert(0, std::move(scene));
}

void VexelView::addPopUP(Ref<IDisplayLayer> layer) {
    if (layer->isDisposed()) return;
    if (layer->staysOnTop()) return scenes_.append(std::move(layer));
    const auto& scenes = scenes_.items();
    // With no such layer the search ends at the list's size, and the insertion becomes an append.
    const auto above = std::ranges::find_if(scenes, [](const auto& scene) { return scene->staysOnTop(); });
    scenes_.insert(static_cast<std::size_t>(above - scenes.begin()), std::move(layer));
}

void VexelView::changeScene(Ref<IDisplayLayer> scene) {
    // Passing the present scene again must not dispose it.
    if (presentScene && presentScene != scene) presentScene->dispose();
    presentScene = std::move(scene);
}

void VexelView::setUVBuffer(Direction direction, double num) {
    // Limits do not add up: each call starts from the whole texture. With 0.3, LEFT_TO_RIGHT keeps
    // 0 to 0.3 and RIGHT_TO_LEFT keeps 0.7 to 1.
    uv_ = {};
    if (direction == LEFT_TO_RIGHT) uv_.right = num;
    if (direction == RIGHT_TO_LEFT) uv_.left = 1 - num;
    if (direction == TOP_TO_BOTTOM) uv_.bottom = num;
    if (direction == BOTTOM_TO_TOP) uv_.top = 1 - num;
}

// Leaves out the texture's transparent margin, except as far as filtering carries the picture into it.
VexelView::UvWindow VexelView::visiblePart(const TextureElement& picture, const Placement& placement) const {
    UvWindow part{std::max(uv_.left, 0.0), std::max(uv_.top, 0.0), std::min(uv_.right, 1.0),
                  std::min(uv_.bottom, 1.0)};
    if (picture.mode != TextureMode::Normal) return part;
    // The more strongly shrunk axis decides. At a view scale of 1 and a picture scale of 0.5, a
    // pixel covers 2 texels and the reach is 6, so a picture 100 wide in a texture of 128 is cut
    // at 106/128. A picture scale of 0 gives infinity, which cuts nothing.
    const double texelsPerPixel = scale / std::min(std::abs(placement.scaleX), std::abs(placement.scaleY));
    const double reach = texelsPerPixel <= 1 ? 1 : std::ceil(3 * texelsPerPixel);
    part.right = std::min(part.right, (picture.width + reach) / picture.rect.width);
    part.bottom = std::min(part.bottom, (picture.height + reach) / picture.rect.height);
    return part;
}

void VexelView::draw(const TextureElement& picture, const Placement& placement, bool isBound) {
    const UvWindow part = visiblePart(picture, placement);
    // Skips an empty window, such as the one a limit of 0 leaves; being negated, the test also
    // catches NaN.
    if (!(part.left < part.right && part.top < part.bottom)) return;

    const double cos = placement.rotation == 0 ? 1 : std::cos(placement.rotation);
    const double sin = placement.rotation == 0 ? 0 : std::sin(placement.rotation);
    // Corners are measured on the whole texture, so a trimmed picture stays where the full one
    // would be. The offset is added before the turn and so turns with the picture.
    const auto corner = [&](double u, double v) {
        const double x = placement.offset.x + u * picture.rect.width * placement.scaleX;
        const double y = placement.offset.y + v * picture.rect.height * placement.scaleY;
        return Vertex{static_cast<float>(placement.position.x + x * cos - y * sin),
                      static_cast<float>(placement.position.y + x * sin + y * cos), static_cast<float>(u),
                      static_cast<float>(v), static_cast<float>(placement.alpha)};
    };
    draw(picture,
         Quad{corner(part.left, part.bottom), corner(part.left, part.top), corner(part.right, part.top),
              corner(part.right, part.bottom)},
         isBound);
}

void VexelView::draw(const TextureElement& picture, const Quad& quad, bool isBound) {
    if (!picture.tex) return;
    shader_->setProgram(gpu_, picture.mode);
    // When bound, the picture still supplies the shader mode and must have a texture of its own,
    // but the last one bound is drawn.
    if (!isBound) gpu_.bind(*picture.tex);
    gpu_.draw(quad);
}

void VexelView::onDispose() {
    // Stopped first, so a later frame only clears the screen.
    stop();
    disposeAndReset(presentScene);
    for (const auto scene : scenes_.reversed()) scene->dispose();
    // A scene takes itself out of the list through ZoGlobals::sv, which no longer leads here.
    scenes_.clear();
    for (Ref<IDisplayObject>* element : {&spDimm, &spLoading, &lbLoading}) disposeAndReset(*element);
    Object::onDispose();
}

}  // namespace brakkon
