// What the main page has to tell a player who enters: the review prompt, the monthly offer, last week's
// results and the game server's notices, which wait while any queued popup is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/lobby/main/popups/PopupQueue.h"

namespace brakkon {

class JsonValue;
class LobbyPage;
class MsgBox;
class OptionInfo;
struct LeagueInfo;

class EntryChecks final : public Object {
public:
    // The page disposes it.
    explicit EntryChecks(LobbyPage& page);

    // The checks run a moment later.
    void onLeagueListDrawn();
    void lastLeaguePopup(const LeagueInfo& league);
    void eventTime(const std::string& content, int hasCoin);

private:
    struct Notice {
        std::string content;
        int hasCoin = 0;
    };

    void run();
    void askForReview();
    void onReviewAnswered(unsigned flag);
    void checkMonthlyEvent();
    void weekRankClosed();
    void onRaceResult(const JsonValue& answer);

    void take(Notice notice);
    void releaseNotices();

    void onDispose() override;

    LobbyPage& page_;
    Ref<PopupQueue> queue_;
    WeakRef<MsgBox> reviewPrompt_;
    // The option that marks the race event's week as shown.
    bool OptionInfo::*eventTypeTemp = nullptr;

    std::optional<Notice> objLobbyNotice;
    std::vector<Notice> delayedNotiArray;
    bool isPassNoticeTime = false;
};

}  // namespace brakkon
