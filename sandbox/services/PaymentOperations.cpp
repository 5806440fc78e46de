// Gems for a receipt from the messenger's store.

#include "sandbox/services/Call.h"

namespace brakkon::sandbox {
namespace {

const Product& productWithId(int id) {
    const auto all = products();
    return required(findBy(all, &Product::id, id), Code::UnknownProduct);
}

Fields listProducts(bool isMonthly) {
    std::vector<Product> offer;
    std::ranges::copy_if(products(), std::back_inserter(offer),
                         [&](const Product& product) { return product.isMonthly == isMonthly; });
    return {{"itemlist", rowsOf(offer, [](const Product& product) {
                 return Fields{{"ProductId", product.id},
                               {"PGProductCode", product.code},
                               {"Name", product.name},
                               {"RechargeAmount", product.won},
                               {"GameBalance", product.gems}};
             })}};
}

void requireMonthlyOffer(const World& world, const Account& account) {
    const bool hasBought = std::ranges::any_of(account.orders, [&](const Order& order) {
        return !order.orderId.empty() && productWithId(order.productId).isMonthly &&
               dateText(order.creditedAt, "%Y-%m") == dateText(world.now(), "%Y-%m");
    });
    require(world.web.hasMonthlyEvent && !hasBought, Code::EventOver);
}

Fields regularProducts(Call&) {
    return listProducts(false);
}

Fields monthlyProducts(Call& call) {
    const std::optional<Account> account = call.world.accounts.findByMessengerId(call.text("kid"));
    require(account.has_value(), Code::NoMember);
    requireMonthlyOffer(call.world, *account);
    return listProducts(true);
}

Fields openOrder(Call& call) {
    Account& account = call.caller();
    const Product& product = productWithId(call.number("pid"));
    if (product.isMonthly) requireMonthlyOffer(call.world, account);
    account.orders.push_back({++account.lastSeq, product.id});
    return {{"Sid", account.lastSeq}};
}

// Only the signed record is believed; the client's copies of its fields merely have to agree.
Fields creditOrder(Call& call) {
    Account& account = call.caller();
    Order& order = required(findBy(account.orders, &Order::sid, call.number("sid")), Code::UnknownOrder);
    const Product& product = productWithId(order.productId);
    require(call.world.storeKey.hasSigned(call.text("gdata"), call.text("s")), Code::BadReceipt);
    const JsonValue record = JsonValue::parse(call.text("gdata"));
    const std::string orderId = record["orderId"].toText();
    require(record["buyer"].toText() == account.messengerId && record["productId"].toText() == product.code,
            Code::BadReceipt);
    require(call.text("oid") == orderId && call.text("pid") == product.code &&
                call.text("time") == record["purchaseTime"].toText() && call.number("a") == product.gems &&
                call.number("r") == product.won,
            Code::BadReceipt);

    // The same report again, after an answer was lost, succeeds without a second credit.
    if (order.orderId != orderId) {
        require(order.orderId.empty() && !findBy(account.orders, &Order::orderId, orderId),
                Code::OrderCredited);
        if (product.isMonthly) requireMonthlyOffer(call.world, account);
        order.orderId = orderId;
        order.creditedAt = call.world.now();
        account.gems += product.gems;
    }
    return {{"Balance", account.gems}, {"ErrorMsg", ""}};
}

constexpr Operation kOperations[] = {
    {"rechargeinfo", regularProducts},
    {"eventrecharge", monthlyProducts},
    {"checkrecharge", openOrder},
    {"recharge", creditOrder},
};

}  // namespace

std::span<const Operation> paymentOperations() {
    return kOperations;
}

}  // namespace brakkon::sandbox
