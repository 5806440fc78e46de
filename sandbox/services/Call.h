// One call of a web operation: its parameters, and the caller's account.
#pragma once

#include <optional>
#include <span>

#include "sandbox/World.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {

class Call {
public:
    Call(World& shared, JsonValue parameters) : world(shared), parameters_(std::move(parameters)) {}

    // Both throw a Refusal when the parameter is missing or of the wrong kind.
    int number(const char* name) const;
    std::string text(const char* name) const;
    // The pieces of a comma-separated parameter.
    std::vector<std::string> list(const char* name) const;
    // What the parameter "gid" names.
    const Goods& goods() const;

    // The player whom that parameter names. What the operation changes here is stored when it succeeds.
    Account& caller(const char* name = "wid");
    void commit();

    World& world;

private:
    JsonValue parameters_;
    std::optional<Account> caller_;
};

using Fields = JsonValue::Members;

// Gives the fields of its answer, or throws a Refusal and so undoes all that it has stored.
struct Operation {
    const char* key;
    Fields (*run)(Call&);
};

std::span<const Operation> memberOperations();
std::span<const Operation> friendOperations();
std::span<const Operation> garageOperations();
std::span<const Operation> shopOperations();
std::span<const Operation> paymentOperations();

// Pieces of answers.

Fields operator+(Fields fields, const Fields& more);

JsonValue rowsOf(const auto& items, const auto& describe) {
    std::vector<JsonValue> rows;
    for (const auto& item : items) rows.push_back(JsonValue::object(describe(item)));
    return JsonValue::array(rows);
}

Fields describePlayer(const Account& account);
Fields describeTank(const Account& owner, const OwnedTank& tank);
Fields describeGoods(const Goods& goods);
// As fmt's chrono formats give it, in UTC.
std::string dateText(Millis instant, const std::string& format = "%F %T");

}  // namespace brakkon::sandbox
