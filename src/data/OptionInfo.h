// The player's settings, and the marks of what they have already been shown. The file is the state of
// record: call restoreData() before reading a field and saveData() after changing one.
#pragma once

#include <optional>
#include <string>

#include "base/Singleton.h"
#include "platform/Clock.h"

namespace brakkon {

class OptionInfo final : public Singleton<OptionInfo> {
public:
    // Reads the file, or writes the defaults when there is none.
    void init();
    // Both also apply the sound switches and the photo flag.
    void saveData();
    // A file that is gone or damaged leaves the fields as they are.
    void restoreData();

    // Whether the weekly ranking was updated since the last time that this was asked.
    bool isNeedLastRank(Millis lastUpdateDay);

    bool isBgm = true;
    bool isEffect = true;
    bool isAgreementRead = false;
    bool isViewImage = true;
    bool isTutorialRead = false;
    // The day on which the web notices were put away, as "2013.2.7" for 7 March.
    std::string viewNotice;
    // The highest invitation reward announced: 0, 10, 20 or 30.
    int achieveInvte = 0;
    int monthEventType = 0;
    // Milliseconds since 1970; 0 before the first isNeedLastRank().
    double lastGameDate = 0;
    // Whether the race event's result was shown, for its first to fourth period.
    bool entierEEventDate = false;
    bool entierFEventDate = false;
    bool entierGEventDate = false;
    bool entierAEventDate = false;
    // The day on which the win-streak offer was put away, as "201327" for 7 March.
    std::string dailyCheck;
    // The period of the monthly event that was shown last.
    std::optional<std::string> isDisplayed_monthlyEvent;
    // The last milestone of gifts sent: 0, 5, 10, 30 or 50.
    int sendedBulletCount = 0;

private:
    friend Singleton;

    OptionInfo();
    void setOption() const;

    std::string path_;
};

}  // namespace brakkon
