// One player of a room or a match. The room, the match and the result share it through a std::shared_ptr.
#pragma once

#include <string>

#include "base/Object.h"
#include "data/TankInfo.h"
#include "engine/WebImage.h"

namespace brakkon {

struct UserInfo {
    // Loads the looks of both tanks at once.
    void loadResource() const;
    // Disposes the picture.
    void dispose();

    int wid = 0;
    int avatar = 0;
    int leagueType = 0;  // 0 for none, then 1 to 5 for D to S.
    // Made by the waiting room; the match and the result show the same element.
    Ref<WebImage> webImage;
    bool isViewImage = false;
    bool isViewResult = false;
    std::string profile_image_url;
    std::string nickname;
    std::string user_id;
    TankInfo tankInfo;
    TankInfo subTankInfo;
};

}  // namespace brakkon
