// Shows the current frame of one label of one sprite file. It animates only while it is drawn, and draws
// nothing while the file or the label is not there.
#pragma once

#include <map>
#include <string>

#include "base/Signal.h"
#include "engine/IDisplayObject.h"
#include "engine/Tween.h"

namespace brakkon {

struct MovieElement;

class SpriteElement : public IDisplayObject {
public:
    explicit SpriteElement(std::string spriteKey = "", std::string firstLabel = "DEFAULT");

    void render(VexelView& view) override;
    // Steps and draws a part of the picture. The caller then restores the view with setUVBuffer().
    void renderMask(VexelView& view, double percent = 1, Direction direction = Direction::NONE);
    // Draws every label of the file, one over the other.
    void renderAll(VexelView& view);

    // Starts another label from its beginning; the present one just goes on.
    virtual void setLabel(const std::string& newLabel);

    // The event that the sprite's frames send under this name, as in frameEvent("End").connect(...).
    Signal<>& frameEvent(const std::string& event) { return frameEvents_[event]; }
    void sendFrameEvent(const std::string& event);

    // Adds "scaleX", "scaleY", "rotation" and, for writing, "label".
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, const PropertyValue& value) override;

    // The sprite file's key.
    std::string type;
    // Assigning it keeps the counters.
    std::string label;
    int frameCount = 0;
    int delayCount = 0;
    // Stays on the last frame instead of looping.
    bool isStop = false;

    double scaleX = 1;
    double scaleY = 1;
    // Radians, clockwise.
    double rotation = 0;
    // Mirrored about the element's position.
    bool _isFlipX = false;
    bool _isFlipY = false;
    // renderMask() draws with the texture of the previous draw.
    bool isPartice = false;

    // Free for the element's users.
    int itemIndex = 0;
    Ref<Tween> tween;

protected:
    // The side that the mask left at the last draw.
    Direction maskIntersectionType() const { return maskCut_.direction; }

    void disposeResource() override;
    void onDispose() override;

private:
    const MovieElement* step();
    void drawFrame(VexelView& view, const MovieElement& frame, bool isBound) const;

    std::map<std::string, Signal<>> frameEvents_;
    MaskCut maskCut_;
};

// A sprite whose position is written in the design area's coordinates and read back in the view's.
class UISpriteElement : public SpriteElement {
public:
    explicit UISpriteElement(std::string spriteKey = "", std::string firstLabel = "DEFAULT");

    void setX(double x) override;
    void setY(double y) override;
};

}  // namespace brakkon
