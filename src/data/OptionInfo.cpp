/*
 * Keeps the player's options in a JSON file, written and read through one table of fields. Saving
 * and restoring both end up handing the sound switches to SoundManager and the photo flag to
 * MyInfo, so those follow the options. The weekly ranking check is built on the same pair: it
 * restores, compares, moves its time mark and saves.
 */
#include "data/OptionInfo.h"

#include "data/JsonField.h"
#include "data/MyInfo.h"
#include "engine/Debug.h"
#include "engine/SoundManager.h"
#include "engine/URLs.h"
#include "engine/download/Storage.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

constexpr DateTime kFirstWeeklyRanking{.year = 2013, .month = 3, .day = 7};

constexpr JsonField<OptionInfo> kFields[] = {
    {"isBgm", &OptionInfo::isBgm},
    {"isEffect", &OptionInfo::isEffect},
    {"isAgreementRead", &OptionInfo::isAgreementRead},
    {"isViewImage", &OptionInfo::isViewImage},
    {"isTutorialRead", &OptionInfo::isTutorialRead},
    {"viewNotice", &OptionInfo::viewNotice},
    {"achieveInvte", &OptionInfo::achieveInvte},
    {"monthEventType", &OptionInfo::monthEventType},
    {"lastGameDate", &OptionInfo::lastGameDate},
    {"entierEEventDate", &OptionInfo::entierEEventDate},
    {"entierFEventDate", &OptionInfo::entierFEventDate},
    {"entierGEventDate", &OptionInfo::entierGEventDate},
    {"entierAEventDate", &OptionInfo::entierAEventDate},
    {"dailyCheck", &OptionInfo::dailyCheck},
    {"isDisplayed_monthlyEvent", &OptionInfo::isDisplayed_monthlyEvent},
    {"sendedBulletCount", &OptionInfo::sendedBulletCount},
};

}  // namespace

OptionInfo::OptionInfo() : path_(URLs::SDCARD() + '/' + std::string(URLs::OPTION_FILE)) {}

void OptionInfo::init() {
    if (files::size(path_)) {
        restoreData();
    } else {
        saveData();
    }
}

// Applies the options before writing, so they take effect even if the write fails, which is only
// logged.
void OptionInfo::saveData() {
    setOption();
    JsonValue::Members members;
    for (const auto& field : kFields) members.emplace_back(field.key(), field.write(*this));
    // An older resource set may have left a folder by the file's name.
    if (!storage::makeWayFor(URLs::OPTION_FILE) ||
        !files::replace(path_, asBytes(JsonValue::object(members).dump())))
        Debug::error("cannot write " + path_);
}

// Overwrites changes that were not saved. An unreadable file becomes empty bytes, which give no
// JSON object, so the fields stay and are merely applied again.
void OptionInfo::restoreData() {
    const JsonValue stored = JsonValue::parse(asText(files::read(path_).value_or(Bytes{})));
    if (stored.isObject()) {
        // Goes by the table, unlike MyInfo::copyProfile(): a key absent from the file does not
        // keep the field's default but reads as a missing value, such as false for a flag.
        for (const auto& field : kFields) field.read(*this, stored[field.key()]);
    }
    setOption();
}

bool OptionInfo::isNeedLastRank(Millis lastUpdateDay) {
    restoreData();
    const Millis now = platform().clock().now();
    // Must come before the mark moves. With a mark of 1000 and an update at 2000 this is true;
    // once the mark is 3000, the same update gives false. A mark of 0 counts as updated.
    const bool isUpdated = lastGameDate == 0 || static_cast<double>(lastUpdateDay.count()) > lastGameDate;
    lastGameDate = static_cast<double>(now.count());
    saveData();
    // Before the first ranking's local date the answer is false, though the mark has moved by
    // then.
    return isUpdated && now >= kFirstWeeklyRanking.localSinceEpoch();
}

void OptionInfo::setOption() const {
    SoundManager::getInstance().setIsBgm(isBgm);
    SoundManager::getInstance().setIsEffect(isEffect);
    MyInfo::getInstance().isViewImage = isViewImage;
}

}  // namespace brakkon
