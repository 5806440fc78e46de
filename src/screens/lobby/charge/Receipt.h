// The store's proof that a player has paid for gems, with all that is needed to claim them. It lies in the
// storage folder until the web service has judged it, so that quitting in between loses no money.
#pragma once

#include <string>
#include <vector>

namespace brakkon {

struct Receipt {
    // Each receipt has a file of its own, so any number of a player's may wait. Those that the first
    // release kept, one to a player, are read as they are. A file that cannot be read is left where it is,
    // for a later start that can read it.
    static std::vector<Receipt> keptFor(int wid);
    // True once storage holds it, whether it already did or takes it now. A file is never written over.
    bool keep() const;
    // Removes each file that holds this receipt, and nothing else.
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
