// The popup in which the player invites messenger friends: the web service records an invitation, and then
// the messenger delivers it.
#pragma once

#include <memory>

#include "screens/lobby/common/ListPopup.h"
#include "screens/lobby/invite/AddList.h"
#include "screens/lobby/invite/InviteRewards.h"

namespace brakkon {

class JsonValue;
struct StatusEvent;

class AddPage final : public ListPopup {
public:
    AddPage();

    // Redraws the count and the stamps, and announces a reward that is due.
    void updateEvent();

private:
    void onInventory();
    void confirm(const std::shared_ptr<InviteCandidate>& guest);
    void invite(const std::shared_ptr<InviteCandidate>& guest);
    void onRecorded(const JsonValue& answer);
    void onMessengerStatus(const StatusEvent& event);
    void onSuccessRead(unsigned flag);

    Ref<AddList> list_;
    // Null when every reward had been reached before the page opened.
    Ref<InviteRewards> rewards_;
    // The inventory number of the last reward's skin when the page opened; 0 when the player lacked it.
    int presentValue = 0;
    // The friend whose invitation is under way.
    std::shared_ptr<InviteCandidate> guest_;
};

}  // namespace brakkon
