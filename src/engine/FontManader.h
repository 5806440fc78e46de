// The game's two fonts.
#pragma once

#include <string_view>

#include "base/Singleton.h"
#include "platform/Font.h"
#include "platform/Platform.h"

namespace brakkon {

class FontManader : public Singleton<FontManader> {
public:
    const Font& named(std::string_view name) const { return name == "YGO" ? fontYgo : fontRiX; }

    const Font& fontYgo = platform().fonts().get("YGO");
    const Font& fontRiX = platform().fonts().get("RIX");

private:
    friend Singleton;
    FontManader() = default;
};

}  // namespace brakkon
