// Scenes that only note what the packets tell them, one line to a call, with a record's fields in the
// order of their declaration.
#pragma once

#include <string>
#include <vector>

#include <boost/pfr/core.hpp>
#include <fmt/format.h>

#include "data/ResultInfo.h"
#include "data/UserInfo.h"
#include "engine/IDisplayLayer.h"
#include "net/Listeners.h"
#include "web/SessionRecords.h"

namespace brakkon::test {

// Turns a value into text by recursion. Numbers and strings print as they are, a list becomes "[1
// 2]" and a plain record "{1 2}", nested to any depth. The string test has to come before the
// begin() test, or a string would be taken for a list of characters.
template <class T>
std::string describe(const T& value) {
    std::string text;
    // The blank goes in only once there is text, so an empty string at the front of a list or
    // record leaves no gap: "" followed by 3 reads as "3".
    const auto append = [&](const auto& part) { text += (text.empty() ? "" : " ") + describe(part); };
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return fmt::to_string(value);
    } else if constexpr (std::is_same_v<T, WeaponData*>) {
        // The pointer is followed without a check, so a record that holds a weapon must point at a
        // real one.
        return value->name;
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& item : value) append(item);
        return '[' + text + ']';
    } else {
        // Walks the members by position, so adding or reordering fields in a record changes the
        // text that tests expect.
        boost::pfr::for_each_field(value, append);
        return '{' + text + '}';
    }
}

// Base of the fakes below: their overrides pass arguments to note(), and a test compares the
// collected text, which shows both the calls and their order.
struct NotingScene : IDisplayLayer {
    void render() override {}

    template <class... Args>
    void note(const char* call, const Args&... args) {
        // The fold starts from the call's name and adds a blank and the text of each argument, so
        // note("move", 1, 300) adds "move 1 300". Starting from a std::string matters for calls
        // without arguments, where two bare character pointers would otherwise have to be added.
        // Later calls are joined with "; ".
        heard += (heard.empty() ? "" : "; ") + (std::string(call) + ... + (' ' + describe(args)));
    }

    // Grows with each note and is not emptied by this class.
    std::string heard;
};

// The notes use __func__, so the expected text follows the names of the listener methods and
// changes when one of them is renamed.
struct FakeLobby : NotingScene, LobbyListener {
    void loginMessage() override { note(__func__); }
    void activate_play_btn() override { note(__func__); }
    void getFriendPositionAll(const std::vector<PositionInfo>& all) override { note(__func__, all); }
    // describe() has no branch for enums, hence the cast: the position is noted as its number.
    void friendPosRes(FriendPosition position) override { note(__func__, static_cast<int>(position)); }
    void friendWithRes(int result) override { note(__func__, result); }
    void friendInvite(int wid, const std::string& name) override { note(__func__, wid, name); }
    void gameJoin() override { note(__func__); }
    void gameJoinFollow() override { note(__func__); }
    void updateGameMoney(int coins) override { note(__func__, coins); }
    void eventTime(const std::string& text, int coin, int all) override { note(__func__, text, coin, all); }
    void eventRaceInfo(int race, int score, int rank) override { note(__func__, race, score, rank); }
    void leagueInfo(const LeagueInfo& league) override { note(__func__, league); }
    void leagueRank(const std::vector<LeagueUserInfo>& rows) override { note(__func__, rows); }
};

struct FakeVersus : NotingScene, VersusListener {
    void buyItem(int goods, int type, int streak, const std::string& code) override {
        // An empty code still gets its blank, so the note then ends in a space.
        note(__func__, goods, type, streak, code);
    }
};

// Users and tanks are kept as the shared objects themselves instead of text, so a test can look
// into them and see later changes made through the same pointers.
struct FakeRoom : NotingScene, RoomListener {
    // Replaces the whole list, whereas addUser appends to it; neither leaves a note.
    void roomInfo(const std::vector<std::shared_ptr<UserInfo>>& all) override { users = all; }
    void setMap(int map) override { note(__func__, map); }
    // A refusal shows as the scene being disposed, not as text in heard.
    void joinRefused() override { dispose(); }
    void addUser(const std::shared_ptr<UserInfo>& user) override { users.push_back(user); }
    // Only notes the id; the user stays in the list above.
    void leaveGameUser(int wid) override { note(__func__, wid); }
    void machingCount(int counter) override { note(__func__, counter); }
    void gameStart(int map, const std::vector<std::shared_ptr<TankInfo>>& all) override {
        note(__func__, map);
        tanks = all;
    }

    std::vector<std::shared_ptr<UserInfo>> users;
    std::vector<std::shared_ptr<TankInfo>> tanks;
};

// Writes into the match's own text, so calls to the HUD and to the match stay in one sequence. It
// holds a plain reference and must not outlive that scene.
struct FakeHud final : HudListener {
    explicit FakeHud(NotingScene& match) : scene(match) {}

    void setPoint(int points) override { scene.note(__func__, points); }
    // Named by hand because FakeMatch notes a setEnergy of its own; with __func__ the two would
    // read the same.
    void setEnergy(int energy) override { scene.note("hud.setEnergy", energy); }
    void chargeEnergy(int gain, int energy, int coins) override { scene.note(__func__, gain, energy, coins); }
    void leaveRefused() override { scene.note(__func__); }

    NotingScene& scene;
};

// Serves as its own game layer listener, while the HUD is a separate object: if one class took
// both roles, a single setEnergy override could not tell which listener was called.
struct FakeMatch : NotingScene, MatchListener, GameLayerListener {
    void setWind(int wind) override { note(__func__, wind); }
    void setSuddenCounter(int counter) override { note(__func__, counter); }
    GameLayerListener& gameLayerListener() override { return *this; }
    HudListener& hudListener() override { return hud; }

    void correct(const std::vector<CorrectInfo>& all) override { note(__func__, all); }
    void changeTurn(int tank) override { note(__func__, tank); }
    void setTime(int tank, int seconds) override { note(__func__, tank, seconds); }
    void move(int tank, int x, int y, int way) override { note(__func__, tank, x, y, way); }
    void moveError(int tank, int x, int y) override { note(__func__, tank, x, y); }
    void useItem(int tank, int item) override { note(__func__, tank, item); }
    void showEmoticon(int wid, int emoticon) override { note(__func__, wid, emoticon); }
    void shoot(const NetworkShotInfo& shot) override { note(__func__, shot); }
    void setExtraFire(const ExtraShotInfo& shot) override { note(__func__, shot); }
    void setCarpetFire(const CarpetFireInfo& fire) override { note(__func__, fire); }
    void setMineInfo(const MineInfo& mine) override { note(__func__, mine); }
    void objectAction(const ObjectActionInfo& action) override { note(__func__, action); }
    void explosionMine(const MineExplosionInfo& explosion) override { note(__func__, explosion); }
    void setDamage(const DamageInfo& damage) override { note(__func__, damage); }
    void setExtraDamage(const DamageSubInfo& damage) override { note(__func__, damage); }
    void setDistroy(const std::vector<int>& tanks) override { note(__func__, tanks); }
    void setBunji(int tank) override { note(__func__, tank); }
    void setCoin(const GameCoinInfo& coins) override { note(__func__, coins); }
    void hpRepair(int tank, int healed, int hp) override { note(__func__, tank, healed, hp); }
    void teleport(const TeleportInfo& info) override { note(__func__, info); }
    void drain(const DrainHPInfo& info) override { note(__func__, info); }
    void addBuff(const BuffInfo& buff) override { note(__func__, buff); }
    void addRemoveBuff(const BuffInfo& buff) override { note(__func__, buff); }
    // Keeps the result for the test to inspect and adds nothing to heard.
    void result(const std::shared_ptr<ResultInfo>& info) override { lastResult = info; }
    void setEnergy(int energy) override { note(__func__, energy); }
    void leaveGame() override { note(__func__); }
    void setLeaveCode() override { note(__func__); }

    // Bound to this very object, whose NotingScene base is already built when members are
    // initialised.
    FakeHud hud{*this};
    // Null until a result arrives.
    std::shared_ptr<ResultInfo> lastResult;
};

struct FakeResult : NotingScene, ResultListener {
    void setEnergy(int energy) override { note(__func__, energy); }
    void eventRank(int code, int race, int score, int rank) override {
        note(__func__, code, race, score, rank);
    }
    void buyItem(int goods, int type, int streak, const std::string& code) override {
        note(__func__, goods, type, streak, code);
    }
    void leaveUser() override { note(__func__); }
    void leaveGame(int code) override { note(__func__, code); }
};

}  // namespace brakkon::test
