// Buys gems for money: the web service opens an order, the messenger's store takes the payment, and the
// service credits the gems for the store's receipt. It is no part of a page, so a receipt outlives the page
// that was paid on, and the run as well.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "base/Singleton.h"
#include "screens/lobby/charge/Receipt.h"
#include "ui/MsgBox.h"
#include "web/ShopRecords.h"

namespace brakkon {

// The text for a purchase of that name that has gone through.
std::string boughtMessage(const std::string& name);
// What the messenger is told was paid for a price in won: the price with its tax, in double precision,
// written as the shortest text that reads back as the same double.
std::string paymentAmount(int price);

class GemPayment final : public Owner, public Singleton<GemPayment> {
public:
    struct Order {
        // Is locked meanwhile, and gets the message boxes for as long as it is there.
        WeakRef<UILayer_Bytolbar> buyer;
        WebChargeData product;
        std::string amount;
        // The store's codes of other products whose receipt counts as this order's own, as the other pack
        // of an offer of which only one may be bought.
        std::vector<std::string> alike{};
        // For the box that tells of the gems of this product; and for the one that tells why none came, or
        // of the gems of another product, whose kept receipt was sent in this order's place.
        MsgBox::Completion onCredited{};
        MsgBox::Completion onNotBought{};
    };

    // Does nothing, and says so, while another payment is under way. While a receipt of the player's waits
    // for its verdict, that receipt is sent in place of a new order, and the order's buyer hears of it; so
    // does a buyer whose tap comes while such a receipt is on its way with nobody waiting for it.
    bool buy(Order order);
    // Sends again the receipt that the signed-in player has left unanswered, if there is one.
    void resume();
    // The same, once in a run: when the game starts.
    void resumeAtStart();
    // A payment is under way, a kept receipt is being sent again, or the box that tells how one went is
    // still open: the gem prices are off.
    bool isOpen() const { return order_.has_value() || told_; }
    // Offers storage again the receipts that it would not take. The payment does so itself at each tap, send
    // and verdict, and as the game ends; a page that sells gems does so as it starts.
    void keepUnwritten();

private:
    friend Singleton;
    GemPayment() = default;
    // The game's end: the last chance to put what is kept here where the next start finds it.
    ~GemPayment();

    void onChecked(const JsonValue& answer);
    void await(const char* level, Callback<const std::string&> onCode);
    void onPaid(const std::string& code);
    // The receipt of the signed-in player that waits for its verdict, in storage or, when storage would not
    // take it, here.
    std::optional<Receipt> keptReceipt() const;
    void keep();
    void discard();
    void sendReceipt();
    void onReceiptAnswered(const JsonValue& answer);
    void onReported();
    // The receipt that was credited is of the order's product, or of one alike.
    bool isOrdered() const;
    void onProfile();
    // Ends the payment and frees its buyer.
    void stop();
    void finish(const std::string& message, MsgBox::Completion onAnswer = {});

    // Set while a payment is under way. A resumed one has nothing but its receipt.
    std::optional<Order> order_;
    Receipt receipt_;
    // Set from the send of a receipt until the payment ends.
    bool isReceiptSent_ = false;
    // Receipts that storage would not take yet, of any player of the device.
    std::vector<Receipt> unwritten_;
    bool hasResumedAtStart_ = false;
    WeakRef<MsgBox> told_;
};

}  // namespace brakkon
