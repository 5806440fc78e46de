// The list of messenger friends who can be invited, and its rows. Such a list can be long, so only the rows
// in and around its window exist.
#pragma once

#include <map>
#include <memory>

#include "screens/lobby/common/ScrollList.h"
#include "web/RecordList.h"
#include "web/SessionRecords.h"

namespace brakkon {

class AddListItem final : public ListRow {
public:
    explicit AddListItem(const InviteCandidate& data);

    void showAsInvited();

    Ref<UIElement> ueinvite;
};

class AddList final : public ScrollList {
public:
    static constexpr Point kPosition{229, 88};

    AddList();

    // Fetches who has been invited, and then shows the friends.
    void draw();
    void stopDrag() override;
    void markInvited(InviteCandidate& guest);

    // There is at least one friend to show.
    Signal<> drawn;
    Signal<std::shared_ptr<InviteCandidate>> inviteTouched;

private:
    void onInviteList();
    // The positions, from the first to just past the last, whose rows should exist.
    std::pair<int, int> nearRows() const;
    void addRows(int first, int end);

    RecordList<InviteCandidate> friends_;
    std::map<int, Ref<AddListItem>> rows_;
};

}  // namespace brakkon
