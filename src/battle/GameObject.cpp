/*
 * Gives map objects their place on the screen: render() has move() convert the map position
 * through the present scene, unless isMove is off, and then draws the sprite.
 */
#include "battle/GameObject.h"

#include "battle/map/MapView.h"
#include "engine/ArrayUtil.h"
#include "engine/VexelView.h"

namespace brakkon {

void placeOnMap(SpriteElement& sprite, const VexelView& view, Point onMap) {
    const auto* map = view.presentSceneAs<MapView>();
    if (!map) return;
    sprite.moveTo(map->toScreen(onMap));
    sprite.scaleX = sprite.scaleY = map->scale;
}

GameObject::GameObject(std::string_view sprite, std::string firstLabel)
    : SpriteElement(ArrayUtil::getFileName(sprite), std::move(firstLabel)) {}

void GameObject::move(const VexelView& view) {
    placeOnMap(*this, view, position);
    // On a map both scales now hold the zoom, so a zoom of 0.5 and an own scale of 2 draw at 1.
    scaleX *= _scale;
    scaleY *= _scale;
}

void GameObject::render(VexelView& view) {
    if (isMove) move(view);
    SpriteElement::render(view);
}

}  // namespace brakkon
