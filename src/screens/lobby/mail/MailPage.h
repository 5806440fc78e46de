// The mailbox: the energy that friends have sent, to be accepted gift by gift or all at once.
#pragma once

#include "screens/lobby/common/ListPopup.h"
#include "screens/lobby/mail/MailList.h"

namespace brakkon {

class MailPage final : public ListPopup {
public:
    MailPage();

private:
    void acceptOne(const WebGiftData& gift);
    void acceptAll();
    void accept(int seq, const std::string& successText);
    void onAccepted(int seq, const std::string& successText);
    void close() override;

    Ref<MailList> mailList;
};

}  // namespace brakkon
