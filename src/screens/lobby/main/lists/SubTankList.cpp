/*
 * Builds the support tank rows from two requests made in turn: draw() asks for the friends, their
 * answer asks for the tanks, and onTanks() rebuilds the list from both. A row reports back through
 * its signals: select() stores the choice in the shared player data and sends it, while
 * offerReuse(), payFee() and onFeeAnswered() lead a resting tank through its fee. When the fee is
 * paid, or the rest has run out on the way, update() starts the whole chain again.
 */
#include "screens/lobby/main/lists/SubTankList.h"

#include <algorithm>

#include "data/MyInfo.h"
#include "data/TankInfoList.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/common/Refusal.h"
#include "screens/lobby/common/TankBox.h"
#include "screens/lobby/main/lists/SubTankListItem.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr int kOwnTankFee = 41;
constexpr int kFriendTankFee = 38;
// A longer list with more rows of the player's own goes back to its top when it is drawn.
constexpr std::size_t kShortList = 5;
constexpr std::size_t kFewOwnRows = 3;

std::shared_ptr<WebFriendData> ownRecordOf(const WebTankData& tank) {
    auto record = std::make_shared<WebFriendData>();
    // Copies just the look that both record types share; the owner and the resting time are filled
    // in below.
    static_cast<WebTankLook&>(*record) = tank;
    record->Wid = webInfo().profile().Wid;
    record->setUserNick(webInfo().profile()._UserNick);
    record->setNextUseFriendTank(tank.UseSubTankTime);
    return record;
}

// The player's own record stands for the default tank. Their other tanks follow, the newest first.
RecordList<WebFriendData>::Rows ownRecords() {
    const WebInfo& store = webInfo();
    RecordList<WebFriendData>::Rows records;
    for (const auto& tank : store.vecWebTankData) {
        if (tank->TankId != store.profile().TankId) records.push_back(ownRecordOf(*tank));
    }
    if (const auto own = store.getFriendData(store.profile().Wid)) records.push_back(own);
    // The own record is added last so that the reversal puts it first: tanks a, b and then the own
    // record become own, b, a.
    std::ranges::reverse(records);
    return records;
}

bool isResting(const WebFriendData& record) {
    // A record without a time, or with none of it left, is free to use.
    return record.NextUseFriendTank_Time && record.NextUseFriendTank_Time->remainRealTime() > 0;
}

}  // namespace

SubTankList::SubTankList(WeakRef<TankBox> card) : ScrollList(kListArea), card_(std::move(card)) {
    draw();
}

SubTankList::~SubTankList() = default;

void SubTankList::draw() {
    web().addHandlerOnce(Web::FRIENDLIST, this, &SubTankList::onFriends);
    web().req_FRIENDLIST();
}

void SubTankList::update() {
    if (TopPage* bar = LobbyPage::topPageOf(*this)) bar->update();
    draw();
}

void SubTankList::onFriends() {
    web().addHandlerOnce(Web::TANKLIST, this, &SubTankList::onTanks);
    web().req_TANKLIST();
}

void SubTankList::onTanks() {
    const RecordList<WebFriendData>& friends = webInfo().vecWebFriendData;
    // Without friend records the rows drawn earlier stay as they are.
    if (!friends.exists()) return;

    auto records = ownRecords();
    // Counted before the shop row and the friends join, as the scroll rule below needs the
    // player's own rows alone.
    const std::size_t ownRows = records.size();
    // The place of the tanks that the player has yet to buy.
    if (webInfo().vecWebTankData.size() == 1) records.push_back(nullptr);
    // The player's own record can be among the friends, and ownRecords() has already placed it.
    for (const auto& record : friends) {
        if (!isLocalPlayer(record->Wid)) records.push_back(record);
    }

    reset(records.size());
    // Holds the tank rows only. The shop row is left out, so an index here need not match the
    // row's index in the list.
    rows_.clear();
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto& record = records[index];
        if (!record) {
            addRow(index, make<TankShopRow>());
            continue;
        }
        const auto row = rows_.emplace_back(make<SubTankListItem>(record));
        row->selected.connect(this, &SubTankList::select);
        // The lambda holds its own pointer to the record, which keeps it alive if the store is
        // refilled in the meantime.
        row->reuseTouched.connect(this, [this, record] { offerReuse(record); });
        addRow(index, row);
    }
    // With 4 own rows and 2 friends, 6 > 5 and 4 > 3 send the list to its top; 3 own rows and 3
    // friends leave the position alone.
    if (records.size() > kShortList && ownRows > kFewOwnRows) scrollTo(0);
}

void SubTankList::select(const SubTankListItem& row) {
    // The level is written into the catalogue's entry before the card reads it. A tank that the
    // catalogue lacks leaves the card unchanged, yet the choice is still stored and sent.
    if (TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(row.tank.TankId)) {
        tank->tankLevel = row.tank.TankLv();
        if (card_) card_->update(tank, row.tank.Deco1Item);
    }
    MyInfo& me = MyInfo::getInstance();
    // 0 means that the tank is the player's own.
    me.friendwid = isLocalPlayer(row.data->Wid) ? 0 : row.data->Wid;
    // Taken from the row's tank and not from its record, so the main tank's row yields the default
    // support tank.
    me.subtankid = row.tank.TankId;
    if (const auto profile = webInfo().webGameUserData) profile->SubTankId = row.tank.TankId;
    for (const auto& each : rows_) each->showChosen(each == &row);
    web().req_SETSUBTANK();
}

void SubTankList::offerReuse(const Record& record) {
    // The rest may have ended since the row was drawn; then the list is fetched again and no fee
    // is offered.
    if (!isResting(*record)) return update();
    const auto [h, m, s] = record->NextUseFriendTank_Time->szNow();
    const auto onAnswer = [this, record](unsigned flag) {
        if (flag == MsgBox::USE_FTANK) payFee(record);
    };
    MsgBox::open(page(),
                 record->UserNick20() + " 님의 탱크는\n\n" + h + ":" + m + ":" + s +
                     "\n\n후에 다시 사용 하실 수 있습니다.",
                 MsgBox::USE_FTANK, {this, onAnswer});
}

void SubTankList::payFee(const Record& record) {
    // Checked once more, as the time runs on while the question is open.
    if (!isResting(*record)) return update();
    // One purchase at a time: a second answer adds neither a handler nor a request.
    if (web().isPending(Web::BUYGOODS)) return;
    web().addHandlerOnce(Web::BUYGOODS, this,
                         [this, record](const JsonValue& answer) { onFeeAnswered(*record, answer); });
    const bool isOwn = isLocalPlayer(record->Wid);
    // An own tank is named by its tank id, a friend's by the friend's player id.
    web().req_BUYGOODS(webInfo().profile().TankId, isOwn ? kOwnTankFee : kFriendTankFee,
                       isOwn ? record->TankId : record->Wid);
}

void SubTankList::onFeeAnswered(const WebFriendData& record, const JsonValue& answer) {
    if (isSuccess(answer)) {
        // The list is fetched again from the box's handler, not as soon as the answer arrives.
        MsgBox::open(page(), record.UserNick20() + "님의\n탱크를 재사용 할 수 있습니다.", MsgBox::OK,
                     {this, &SubTankList::update});
        web().Log().REUSE_FRD_TANK(record.Wid, record.TankId, record.TankLv(), record.NextUseFriendTank());
    } else {
        showRefusal(page(), answer, {kShortOfCoins});
    }
}

}  // namespace brakkon
