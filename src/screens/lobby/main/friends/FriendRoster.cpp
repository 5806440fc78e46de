/*
 * Requests the friends on construction, builds a row for each when they arrive, and then asks the
 * game server for their positions. Rows are tied to places in webInfo's vector, so update hands
 * each row whichever record now stands at its index.
 */
#include "screens/lobby/main/friends/FriendRoster.h"

#include "net/CommunicationManager.h"
#include "web/Web.h"

namespace brakkon {

FriendRow::FriendRow(Record record, const Layout& layout) : PlayerRow(layout), data(std::move(record)) {
    addRankBadge(data->listIdx);
    addPhotoFrame(kPhoto);
}

void FriendRow::update(Record record) {
    data = std::move(record);
    showAsOwn(isLocalPlayer(data->Wid));
    showPhoto(data->ImgUrl());
    showNickname(data->UserNick());
    showTank(data->TankId);
}

FriendRoster::FriendRoster() : ScrollList(kListArea) {
    web().addHandlerOnce(Web::FRIENDLIST, this, &FriendRoster::onFriends);
    web().req_FRIENDLIST();
}

void FriendRoster::onFriends() {
    reset(webInfo().vecWebFriendData.size());
    for (const auto& record : webInfo().vecWebFriendData) {
        const std::size_t index = vecItem.size();
        // Set before makeRow, because the row's constructor draws its rank badge from it.
        record->listIdx = static_cast<int>(index);
        addRow(index, vecItem.emplace_back(makeRow(record)));
    }
    onDrawn();
    CommunicationManager::getInstance().send(pkOP_FRIEND_ALLPOS_REQ());
}

void FriendRoster::update() {
    for (std::size_t index = 0; index < vecItem.size(); ++index) {
        // Needs at least as many records as rows. An empty record leaves its row with the friend
        // it had.
        if (const auto record = webInfo().vecWebFriendData[index]) vecItem[index]->update(record);
    }
}

void FriendRoster::bringOwnRowIntoView() {
    // If the player is not among the records, the list stays where it is.
    for (std::size_t index = 0; const auto& record : webInfo().vecWebFriendData) {
        if (isLocalPlayer(record->Wid)) bringIntoView(index);
        ++index;
    }
}

}  // namespace brakkon
