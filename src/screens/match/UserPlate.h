// A player as the waiting room and the result screen show one: photo, league and nickname.
#pragma once

#include <string_view>

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class WebImage;
struct UserInfo;

class UserPlate : public DisplayGroup {
public:
    // Its position is the photo frame's. With Align::Right the rest runs to the left of the frame.
    explicit UserPlate(Align side = Align::Left, std::string_view placeholder = "");

    // Null leaves an empty frame.
    void setUser(const UserInfo* user);

    void render(VexelView& view) override;

private:
    Ref<SpriteElement> frame_;
    Ref<SpriteElement> league_;
    Ref<Label> name_;
    // It belongs to the player's record, and outlives the plate.
    WeakRef<WebImage> photo_;
};

}  // namespace brakkon
