// The store's proof that a player has paid for gems, with all that is needed to claim them. It lies in the
// storage folder until the web service has judged it, so that quitting in between loses no money.
#pragma once

#include <optional>
#include <string>

namespace brakkon {

struct Receipt {
    // Each player of the device has a file of their own, and at most one receipt in it.
    static std::optional<Receipt> keptFor(int wid);
    // False when storage would not take it, or when the player's file holds another receipt, which waits
    // for its own verdict.
    bool keep() const;
    // Only this receipt: another one in the player's file stays there.
    void discard() const;

    bool operator==(const Receipt&) const = default;

    // The buyer's member id, and the web service's number for the order.
    int wid = 0;
    int sid = 0;
    std::string productName{};
    // The store's code of what was bought; empty in a receipt kept before the code was.
    std::string productCode{};
    int gems = 0;
    int price = 0;
    // What the messenger is told was paid.
    std::string amount{};
    // As the store has signed it.
    std::string record{};
    std::string signature{};
};

}  // namespace brakkon
