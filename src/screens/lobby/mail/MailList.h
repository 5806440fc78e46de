// The mailbox's list of gifts, and its rows.
#pragma once

#include "screens/lobby/common/ScrollList.h"

namespace brakkon {

struct WebGiftData;

class MailListItem final : public ListRow {
public:
    explicit MailListItem(const WebGiftData& data);

    Signal<> ACCEPT_GIFT;
};

class MailList final : public ScrollList {
public:
    static constexpr Point kPosition{219, 88};

    MailList();

    // Fetches the gifts, and then shows them.
    void draw();
    // Shows the gifts that the store holds, or that there are none.
    void drawList();

    Signal<const WebGiftData&> ACCEPT_GIFT;

private:
    Ref<SpriteElement> notice_;
};

}  // namespace brakkon
