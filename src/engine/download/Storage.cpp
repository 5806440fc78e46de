#include "engine/download/Storage.h"

#include <algorithm>
#include <unordered_map>

#include "base/Text.h"
#include "base/Url.h"
#include "engine/PopUp.h"
#include "engine/URLs.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace brakkon::storage {
namespace {

std::string textureSet() {
    return std::string(HardwareInfo::TEXTURE[HardwareInfo::cpuState]);
}

// A file system takes 255 bytes to a step, and a file is first written beside its place under a longer name.
constexpr std::size_t kLongestStep = 240;
constexpr std::size_t kLongestName = 1024;

std::string_view withoutFinalSlash(std::string_view name) {
    return name.ends_with('/') ? name.substr(0, name.size() - 1) : name;
}

// A step of a name as some storage takes it: folded, and without the dots and spaces at its end, which some
// systems drop.
std::string comparedStep(std::string_view step) {
    std::string folded = foldName(step);
    while (folded.ends_with('.') || folded.ends_with(' ')) folded.pop_back();
    return folded;
}

std::string comparedName(std::string_view name) {
    std::string compared;
    for (const std::string& step : split(name, "/"))
        compared += (compared.empty() ? "" : "/") + comparedStep(step);
    return compared;
}

// What the player owns, and the drafts that a save leaves beside the options, under any name that some
// storage takes for theirs.
bool isPlayers(std::string_view step) {
    const std::string compared = comparedStep(step);
    return compared == URLs::RECEIPT_FOLDER || compared == URLs::OPTION_FILE ||
           compared.starts_with(std::string(URLs::OPTION_FILE) + '.');
}

// A step that comes to nothing ("", ".", "..", or only dots, spaces and characters that are not drawn) would
// name the folder it stands in, or the one above.
bool hasPlainSteps(std::string_view name) {
    const std::vector<std::string> steps = split(name, "/");
    return !isPlayers(steps.front()) && std::ranges::none_of(steps, [](const std::string& step) {
        return comparedStep(step).empty() || step.size() > kLongestStep;
    });
}

// A name of plain steps, below the storage folder and clear of the player's files. Some systems divide steps
// with a backslash, so a name must be plain read either way.
bool isWritable(std::string_view name) {
    return name.size() <= kLongestName && name.find('\0') == std::string_view::npos && hasPlainSteps(name) &&
           hasPlainSteps(replaceAll(name, "\\", "/"));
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

bool areWritable(const std::vector<std::string>& names) {
    // Folders and files by name. The device's storage may not tell capitals from small letters, nor one
    // form of a letter from another.
    std::unordered_map<std::string, bool> isFolder;
    const auto claim = [&](std::string_view name, bool asFolder) {
        const auto [place, isNew] = isFolder.try_emplace(comparedName(name), asFolder);
        return isNew || place->second == asFolder;
    };
    for (const std::string& name : names) {
        const std::string_view whole = withoutFinalSlash(name);
        if (!isWritable(whole)) return false;
        for (std::size_t end = whole.find('/'); end != std::string_view::npos;
             end = whole.find('/', end + 1)) {
            if (!claim(whole.substr(0, end), true)) return false;
        }
        if (!claim(whole, whole.size() < name.size())) return false;
    }
    return true;
}

std::string pathOf(std::string_view name) {
    return URLs::SDCARD() + '/' + std::string(name);
}

bool makeWayFor(std::string_view name, std::vector<std::string>* made) {
    const std::string_view whole = withoutFinalSlash(name);
    const bool isFolder = whole.size() < name.size();
    for (std::size_t end = whole.find('/');; end = whole.find('/', end + 1)) {
        const std::string place = pathOf(whole.substr(0, end));
        const files::Kind kind = files::kindOf(place);
        if (end == std::string_view::npos && !isFolder)
            return kind != files::Kind::Folder || files::removeAll(place);
        if (kind != files::Kind::Folder) {
            if (kind != files::Kind::None && !files::removeAll(place)) return false;
            if (!files::createFolders(place)) return false;
            if (made) made->push_back(place);
        }
        if (end == std::string_view::npos) return true;
    }
}

void askToRetry(Callback<> retry) {
    PopUp::show("네트워크 상태가 좋지 않습니다\n 다시 시도하시겠습니까?")
        ->result.connect(&retry.owner(), retry);
}

void reportInaccessible() {
    PopUp::ask("SD카드에 접근할\n 수 없습니다.", PopUp::DEFAULT, [] { platform().exit(); });
}

}  // namespace brakkon::storage
