/*
 * Keeps accounts in SQLite as one main row and six lists, each list in a table of its own, all
 * tied together by the wid. Reading gathers the parts into one Account and brings it up to the
 * present; writing replaces them all in one transaction. What changes between the two lives only
 * in the caller's copy, so nothing lasts until save is called. The column tables below drive
 * creation, loading and storing alike.
 */
#include "sandbox/store/Accounts.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/store/Table.h"

namespace brakkon::sandbox {
namespace {

// Numbering starts just above this, so the first member enrolled in an empty database gets wid
// 1001.
constexpr int kWidBeforeFirst = 1000;

// Pairs each column with the field it fills. The wid is missing because it is handed to the table
// separately, and find puts it back into the account by hand; the lists are missing because they
// have tables of their own. A new plain field of Account needs an entry here to be kept.
const Table<Account> kAccounts("accounts", {
                                               {"messenger_id", &Account::messengerId},
                                               {"is_leaving", &Account::isLeaving},
                                               {"needs_device_update", &Account::needsDeviceUpdate},
                                               {"is_resident", &Account::isResident},
                                               {"nickname", &Account::nickname},
                                               {"picture", &Account::picture},
                                               {"avatar", &Account::avatar},
                                               {"registered_at", &Account::registeredAt},
                                               {"tank_id", &Account::tankId},
                                               {"sub_tank_id", &Account::subTankId},
                                               {"coins", &Account::coins},
                                               {"gems", &Account::gems},
                                               {"energy", &Account::energy},
                                               {"energy_at", &Account::energyAt},
                                               {"league", &Account::league},
                                               {"points", &Account::points},
                                               {"old_points", &Account::oldPoints},
                                               {"week", &Account::week},
                                               {"league_reward", &Account::leagueReward},
                                               {"wins", &Account::wins},
                                               {"streak", &Account::streak},
                                               {"lost_streak", &Account::lostStreak},
                                               {"streak_goods", &Account::streakGoods},
                                               {"denies_gifts", &Account::deniesGifts},
                                               {"has_reviewed", &Account::hasReviewed},
                                               {"idle_gifts", &Account::idleGifts},
                                               {"last_seq", &Account::lastSeq},
                                           });

const Table<OwnedTank> kTanks("tanks", {
                                           {"id", &OwnedTank::id},
                                           {"attack_level", &OwnedTank::attackLevel},
                                           {"hp_level", &OwnedTank::hpLevel},
                                           {"item1", &OwnedTank::item1},
                                           {"item2", &OwnedTank::item2},
                                           {"item3", &OwnedTank::item3},
                                           {"item4", &OwnedTank::item4},
                                           {"bought_at", &OwnedTank::boughtAt},
                                           {"rested_at", &OwnedTank::restedAt},
                                       });

const Table<OwnedSkin> kSkins("skins", {
                                           {"seq", &OwnedSkin::seq},
                                           {"id", &OwnedSkin::id},
                                           {"tank_id", &OwnedSkin::tankId},
                                           {"enchant", &OwnedSkin::enchant},
                                       });

const Table<Friendship> kFriends("friends", {
                                                {"friend_wid", &Friendship::friendWid},
                                                {"gift_at", &Friendship::giftAt},
                                                {"tank_at", &Friendship::tankAt},
                                                {"is_reward_due", &Friendship::isRewardDue},
                                            });

const Table<Gift> kGifts("gifts",
                         {{"seq", &Gift::seq}, {"sender_wid", &Gift::senderWid}, {"sent_at", &Gift::sentAt}});

const Table<Invitation> kInvitations("invitations", {{"messenger_id", &Invitation::messengerId}});

const Table<Order> kOrders("orders", {
                                         {"sid", &Order::sid},
                                         {"product_id", &Order::productId},
                                         {"order_id", &Order::orderId},
                                         {"credited_at", &Order::creditedAt},
                                     });

// Calls the function with each of an account's lists and the table that holds it.
void forEachList(const auto& function) {
    // The list is passed as a pointer to member rather than as a vector, so that one walk serves
    // three uses: the constructor ignores it, find assigns through it and save reads through it. A
    // new list added here is therefore created, loaded and stored together with the others.
    function(kTanks, &Account::tanks);
    function(kSkins, &Account::skins);
    function(kFriends, &Account::friends);
    function(kGifts, &Account::gifts);
    function(kInvitations, &Account::invitations);
    function(kOrders, &Account::orders);
}

int firstNumber(const Database::Values& row) {
    // The row must have a first column and it must hold an integer; std::get throws for text.
    return static_cast<int>(std::get<std::int64_t>(row.front()));
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& file, const Scheduler& scheduler)
    : database_(file), scheduler_(scheduler) {
    // One transaction around all the tables, so a failure half-way leaves no partial set behind.
    transaction([&] {
        kAccounts.create(database_);
        forEachList([&](const auto& table, auto) { table.create(database_); });
    });
}

// Loads the main row first, and without one gives nullopt before any list is read. Energy and
// league are then settled in the returned copy only: until somebody saves it, the stored row stays
// as it was and the next find works out the same catching-up again from there.
std::optional<Account> Accounts::find(int wid) {
    std::vector<Account> rows = kAccounts.load(database_, wid);
    if (rows.empty()) return std::nullopt;
    Account& account = rows.front();
    account.wid = wid;
    forEachList([&](const auto& table, auto list) { account.*list = table.load(database_, wid); });
    account.refillEnergy(scheduler_.now());
    account.closeWeek(scheduler_.now());
    // The account is a reference into the local vector, so without the move the whole account with
    // its lists would be copied.
    return std::move(account);
}

std::optional<Account> Accounts::findByMessengerId(const std::string& messengerId) {
    const auto rows = database_.run("SELECT wid FROM accounts WHERE messenger_id = ?", {messengerId});
    // Only the wid is fetched here; find does the loading, so an account reached this way is
    // settled just as one reached by number.
    return rows.empty() ? std::nullopt : find(firstNumber(rows.front()));
}

Account Accounts::player(int wid) {
    std::optional<Account> account = find(wid);
    // An account that was enrolled but has no tank yet is refused in the same way as an unknown
    // wid.
    require(account && account->hasProfile(), Code::NoMember);
    return std::move(*account);
}

std::vector<Account> Accounts::players() {
    std::vector<Account> result;
    // A member has one row for each tank, hence DISTINCT. Having a tank is also what gives an
    // account its profile, so player does not refuse the wids found here. The wids are all read
    // before the loop begins, so the queries inside it do not disturb this one.
    for (const auto& row : database_.run("SELECT DISTINCT wid FROM tanks ORDER BY wid"))
        result.push_back(player(firstNumber(row)));
    return result;
}

// Enrolling a known messenger id gives back the existing account unchanged, so a repeated call
// creates no second member.
Account Accounts::enrol(const std::string& messengerId) {
    if (std::optional<Account> member = findByMessengerId(messengerId)) return std::move(*member);
    // An aggregate gives exactly one row even for an empty table, so front is valid; coalesce
    // replaces the null maximum with the starting number. With a highest wid of 1041 the new
    // member becomes 1042.
    const int lastWid =
        firstNumber(database_.run("SELECT coalesce(max(wid), ?) FROM accounts", {kWidBeforeFirst}).front());
    save({.wid = lastWid + 1, .messengerId = messengerId, .energy = kMaxEnergy});
    // Read back rather than returned as built, so that find sets the refill time and moves week
    // from 0 to the current one. With no points and league 0 this first settlement pays nothing
    // and demotes nobody.
    return find(lastWid + 1).value();
}

void Accounts::save(const Account& account) {
    // The main row and the lists must change together, since find combines them. This may run
    // inside a transaction of the caller, in which case an outer failure undoes it too.
    transaction([&] {
        kAccounts.replace(database_, account.wid, {account});
        forEachList(
            [&](const auto& table, auto list) { table.replace(database_, account.wid, account.*list); });
    });
}

// Edits a fresh copy and writes it back whole. If the edit throws, nothing is saved. The edit must
// not save the same account by another way, because the copy held here would overwrite that
// afterwards.
void Accounts::change(int wid, const std::function<void(Account&)>& edit) {
    Account account = player(wid);
    edit(account);
    save(account);
}

}  // namespace brakkon::sandbox
