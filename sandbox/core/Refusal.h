// The error codes of the services, and the exception that carries one to the place where answers are made.
#pragma once

namespace brakkon::sandbox {

// The player reads the text that MessageList.xml has for the number.
enum class Code {
    NoMember = -10,
    Failed = -11,
    Leaving = -13,
    MissingParameter = -101,
    NotFound = -201,
    Undecipherable = -202,
    EventOver = -302,
    GemsShort = -403,
    ServerFault = -999,
    PaymentKeyWrong = -1001,
    UnknownProduct = -1002,
    BadReceipt = -1003,
    UnknownOrder = -1004,
    OrderCredited = -1006,
    GameServerFault = 1999,
    NotCertified = 2014,
    SameChannel = 2020,
    AlreadyPlaying = 2030,
    NoSupportTank = 2031,
    NoRoom = 2032,
    EnergyShort = 2036,
    CannotEnter = 2040,
    BadPlay = 2043,
    PartnerLeft = 2047,
    ItemNotUsable = 2121,
    TankNotOwned = 5003,
    UpgradeCoinsShort = 5010,
    AlreadyFriends = 5101,
    GiftTooSoon = 5103,
    GiftDenied = 5104,
    IsMainTank = 5130,
    CoinsShort = 5301,
    AlreadyBought = 5306,
};

struct Refusal {
    Code code;

    int number() const { return static_cast<int>(code); }
};

inline void require(bool condition, Code otherwise) {
    if (!condition) throw Refusal{otherwise};
}

template <class T>
T& required(T* found, Code otherwise) {
    require(found != nullptr, otherwise);
    return *found;
}

}  // namespace brakkon::sandbox
