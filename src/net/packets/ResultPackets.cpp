// The messages that end a match and serve the result screen.

#include <fmt/format.h>

#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "net/packets/Receiving.h"
#include "ui/Navigator.h"
#include "web/Web.h"
#include "web/WebLog.h"

namespace brakkon {
namespace {

using enum PacketCommand;

constexpr int kLoggedWin = 1;
constexpr int kLoggedLoss = 2;

struct pkGAME_RESULT_SND : Received<GAME_RESULT_SND> {
    // The message is read to its end before the scene is looked up, and what belongs to the player
    // is stored whether or not a match is shown. The log entry and the result itself need the
    // match's layer.
    void setPacket(IoSession&, ExByteArray& body) override {
        MyInfo& me = MyInfo::getInstance();
        const auto result = std::make_shared<ResultInfo>(ResultInfo{.winnerWid = body.readInt(),
                                                                    .winnerLeagueType = body.readByte(),
                                                                    .loserWid = body.readInt(),
                                                                    .loserLeagueType = body.readByte(),
                                                                    .isDoubleCoinEvent = body.readByte() == 1,
                                                                    .playGetCoin = body.readShort(),
                                                                    .playBonusCoin = body.readShort(),
                                                                    .hasCoin = body.readInt(),
                                                                    .brakkPoint = body.readShort(),
                                                                    .winContinuityCount = body.readShort(),
                                                                    .winContinuityPoint = body.readShort(),
                                                                    .levelBonus = body.readShort(),
                                                                    .prevGameScore = body.readInt(),
                                                                    .gameScore = body.readInt(),
                                                                    .accumulateWinCount = body.readShort(),
                                                                    .rewardCoin = body.readShort(),
                                                                    .withFriend = body.readByte()});
        // These three values follow the record on the wire, so they can be read only once it is
        // built. The first is kept in MyInfo, the other two go into the result.
        const bool isPopupReview = body.readByte() == 1;
        result->eventRaceRankRace = body.readByte();
        result->evventRaceRankRegScore = body.readInt();

        me.isPopupReview = isPopupReview;
        // pkOP_BUY_WINCONTINUITY_SND can turn this flag into a win later, when the player buys the
        // streak back.
        web().GameResultFlag = result->isWin() ? "win" : "lose";
        auto* layer = gameLayer();
        if (!layer) return;
        // The coins are logged as one sum: 30 for playing, 10 as bonus and 5 as reward give 45.
        // The items are those that pkGAME_ITEM_USE_RES collected during play, in order of use, so
        // items 3 and 7 are logged as 3,7.
        web().Log().END_PLAY(result->isWin() ? kLoggedWin : kLoggedLoss,
                             result->playGetCoin + result->playBonusCoin + result->rewardCoin,
                             fmt::to_string(fmt::join(me.useItem, ",")));
        layer->result(result);
    }
};

struct pkGAME_CLOSE_RESULT_SND : Received<GAME_CLOSE_RESULT_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // The wid is read first, whatever the scene. The waiting room opens only for the player's
        // own wid and only from the result screen, so a message that comes after the player has
        // moved on changes nothing.
        if (body.readInt() == MyInfo::getInstance().wid && present<ResultListener>())
            navigator().openWaitingRoom(false);
    }
};

struct pkOP_BUY_WINCONTINUITY_SND : Received<OP_BUY_WINCONTINUITY_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int code = body.readShort();
        // Any code but 0 is a refusal, and then nothing more is read from the body. The three
        // values stay 0, which also keeps the streak below from being stored, and the code goes to
        // the screen as text: 12 becomes the reason "12".
        const bool isBought = code == 0;
        const int goodsIndex = isBought ? body.readShort() : 0;
        const int type = isBought ? body.readByte() : 0;
        const int streak = isBought ? body.readShort() : 0;
        // The streak is the player's even if the screen that bought it has gone.
        if (streak != 0) {
            web().GameResultFlag = "win";
            MyInfo::getInstance().winContinuity = streak;
        }
        const std::string reason = isBought ? "" : std::to_string(code);
        // Either screen can have asked for the purchase. At most one of them is told, and both
        // take the same four values, so a refusal reaches them by the same call as a success.
        if (auto* result = present<ResultListener>()) {
            result->buyItem(goodsIndex, type, streak, reason);
        } else if (auto* versus = present<VersusListener>()) {
            versus->buyItem(goodsIndex, type, streak, reason);
        }
    }
};

}  // namespace

void addResultPackets(PacketSelecter& selecter) {
    selecter.add<pkGAME_RESULT_SND, pkGAME_CLOSE_RESULT_SND, pkOP_BUY_WINCONTINUITY_SND>();
}

}  // namespace brakkon
