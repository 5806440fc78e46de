// What the two lists of friends share: they fetch the friends, build a row for each, ask where everybody is,
// and bind the rows again whenever the answer has sorted the friends anew.
#pragma once

#include <memory>
#include <vector>

#include "screens/lobby/main/lists/PlayerRow.h"
#include "web/PlayerRecords.h"

namespace brakkon {

// Its rank stays that of its place, whichever friend is bound to it.
class FriendRow : public PlayerRow {
public:
    using Record = std::shared_ptr<WebFriendData>;

    // An override begins with this.
    virtual void update(Record record);

protected:
    static constexpr Point kPoints{334, 49};

    FriendRow(Record record, const Layout& layout);

    Record data;
};

class FriendRoster : public ScrollList {
public:
    // After the friends' positions have come.
    virtual void update();

protected:
    // Sends the request.
    FriendRoster();

    virtual Ref<FriendRow> makeRow(const FriendRow::Record& record) = 0;
    // Runs once the rows are built.
    virtual void onDrawn() {}
    void bringOwnRowIntoView();

private:
    void onFriends();

    std::vector<Ref<FriendRow>> vecItem;
};

}  // namespace brakkon
