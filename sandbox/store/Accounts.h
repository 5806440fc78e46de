// The stored accounts. An account is read and written whole, and is read as it stands at this instant:
// with its energy refilled and its past week settled.
#pragma once

#include <functional>
#include <optional>

#include "sandbox/store/Account.h"
#include "sandbox/store/Database.h"

namespace brakkon::sandbox {

class Accounts {
public:
    Accounts(const std::filesystem::path& file, const Scheduler& scheduler);

    std::optional<Account> find(int wid);
    std::optional<Account> findByMessengerId(const std::string& messengerId);
    // Throws a Refusal unless there is such a member with a game profile.
    Account player(int wid);
    std::vector<Account> players();

    // The member with that messenger id, who is made one if need be.
    Account enrol(const std::string& messengerId);
    void save(const Account& account);
    void change(int wid, const std::function<void(Account&)>& edit);
    void transaction(const std::function<void()>& work) { database_.transaction(work); }

private:
    Database database_;
    const Scheduler& scheduler_;
};

}  // namespace brakkon::sandbox
