#include "engine/download/Storage.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Url.h"
#include "engine/PopUp.h"
#include "engine/URLs.h"
#include "platform/Platform.h"

namespace brakkon::storage {
namespace {

std::string textureSet() {
    return std::string(HardwareInfo::TEXTURE[HardwareInfo::cpuState]);
}

}  // namespace

std::string archiveAddress() {
    return URLs::RESOURCE() + "ZIP/" + textureSet() + ".ZIP";
}

std::string fileAddress(std::string_view name) {
    std::string address = URLs::RESOURCE() + textureSet();
    for (const std::string& step : split(name, "/")) address += '/' + percentEncode(step);
    return address;
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(split(replaceAll(name, "\\", "/"), "/"), "..") == 0;
}

std::string pathOf(std::string_view name) {
    return URLs::SDCARD() + '/' + std::string(name);
}

void askToRetry(Callback<> retry) {
    PopUp::show("네트워크 상태가 좋지 않습니다\n 다시 시도하시겠습니까?")
        ->result.connect(&retry.owner(), retry);
}

void reportInaccessible() {
    PopUp::ask("SD카드에 접근할\n 수 없습니다.", PopUp::DEFAULT, [] { platform().exit(); });
}

}  // namespace brakkon::storage
