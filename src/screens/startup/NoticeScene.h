// The dimmed title picture behind the start-up notices.
#pragma once

#include "engine/IDisplayLayer.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class NoticeScene : public IDisplayLayer {
public:
    NoticeScene();

    void render() override;

private:
    Ref<SpriteElement> background_ = make<SpriteElement>("first_loading_bg");
};

}  // namespace brakkon
