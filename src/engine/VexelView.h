// The render view. It widens the design area to the screen's shape, draws the scene list every frame, and
// is the one path on which anything reaches the GPU.
#pragma once

#include <memory>

#include "base/Signal.h"
#include "base/StableList.h"
#include "engine/HardwareInfo.h"
#include "engine/IDisplayLayer.h"
#include "engine/IDisplayObject.h"
#include "engine/TextureElement.h"
#include "engine/ZoGlobals.h"

namespace brakkon {

class IShader;

// Where a picture is drawn: scaled, then moved by `offset`, then turned clockwise about `position`.
struct Placement {
    Point position;
    Point offset;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

class VexelView : public Object {
public:
    using enum Direction;
    using enum MaskType;

    explicit VexelView(int width = HardwareInfo::WIDTH, int height = HardwareInfo::HEIGHT);
    ~VexelView() override;

    // Until start(), a frame is only cleared to black.
    void start() { isDrawing_ = true; }
    void stop() { isDrawing_ = false; }
    void render();

    // First to last is bottom to top. A disposed layer never enters the list.
    const StableList<Ref<IDisplayLayer>>& getScenes() const { return scenes_; }
    void addRenderScene(Ref<IDisplayLayer> scene);
    // On top, but beneath the layers that stay on top unless it is one of them.
    void addPopUP(Ref<IDisplayLayer> layer);
    void removePopUP(const IDisplayLayer* layer) { scenes_.remove(layer); }
    bool hasScene(const IDisplayLayer* layer) const { return scenes_.contains(layer); }

    // The topmost touchable layer with an element under the last press, chosen as the press arrived and
    // before any layer handled it, so that what one handler does cannot hand the press to a layer beneath.
    const IDisplayLayer* pressedLayer() const { return pressedLayer_.get(); }

    // Disposes the present scene. The new one puts itself into the list.
    void changeScene(Ref<IDisplayLayer> scene);

    // Disposes every entry of that class.
    template <class T>
    void removeScene() {
        for (const auto scene : scenes_.reversed()) {
            if (dynamic_cast<T*>(scene.get())) scene->dispose();
        }
    }

    // The present scene, if it is alive and is a T or implements T.
    template <class T>
    T* presentSceneAs() const {
        return presentScene && !presentScene->isDisposed() ? dynamic_cast<T*>(presentScene.get()) : nullptr;
    }

    // Limits the next draws to the part `num` of their texture; without arguments, lifts the limit.
    void setUVBuffer(Direction direction = NONE, double num = 1);
    // With `isBound`, the texture of the previous draw takes the place of the picture's own.
    void draw(const TextureElement& picture, const Placement& placement, bool isBound = false);
    void draw(const TextureElement& picture, const Quad& quad, bool isBound = false);

    // In design pixels, never less than the design area.
    int _width;
    int _height;
    // Design pixels per screen pixel.
    double scale = 1;

    Ref<IDisplayLayer> presentScene;

    // The loading overlay, drawn over everything.
    bool isLoading = false;
    Ref<IDisplayObject> spDimm;
    Ref<IDisplayObject> spLoading;
    Ref<IDisplayObject> lbLoading;

    // The view is ready: the first event after it was made.
    Signal<> init;

protected:
    // Takes the scenes with it.
    void onDispose() override;

private:
    struct UvWindow {
        double left = 0;
        double top = 0;
        double right = 1;
        double bottom = 1;
    };

    void fitTo(Size screen);
    void onEnterFrame();
    void onPointerDown(Point at);
    UvWindow visiblePart(const TextureElement& picture, const Placement& placement) const;

    Gpu& gpu_;
    std::unique_ptr<IShader> shader_;
    StableList<Ref<IDisplayLayer>> scenes_;
    WeakRef<IDisplayLayer> pressedLayer_;
    UvWindow uv_;
    bool isDrawing_ = false;
};

}  // namespace brakkon
