/*
 * Plays turns through the message protocol and compares what the clients are told with the state
 * of the match. The referee tests steer the fixture's small map by writing tanks, hit points and
 * craters directly, then fire with aimAt(). The computer tests run matches to their end through
 * play(), which saves the received opcodes in heard and returns the match. take() removes a notice
 * from its client's queue, so the order of calls matters.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "MatchFixture.h"
#include "base/Numbers.h"
#include "sandbox/match/Computer.h"

namespace brakkon::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using SandboxReferee = MatchFixture;

// Whether the client's animation of a track (sequence, x, y, angle, power) passes through the spot.
bool passesThrough(const std::vector<int>& track, int wind, Spot spot) {
    // Repeats the client's arithmetic, roundings included, because the match must be exact to the
    // pixel. In doubles 29 / 100.0 * 100 is just under 29, so leaving out that round trip could
    // change the power.
    const double angle = track[3] * 3.141592653589 / 180;
    const int power = toInt32(track[4] / 100.0 * 100);
    const double vx = power * std::cos(angle);
    const double vy = power * std::sin(angle);
    // At launch a step covers one pixel along x for flat shots and along y for steep ones. At 60
    // degrees and power 100, vy is about 86.6 and dt about 0.0115.
    const double dt = 1 / std::abs(track[3] % 180 < 45 || track[3] % 180 > 135 ? vx : vy);
    double t = 0;
    for (int k = 1; k <= 6000; ++k) {
        t += dt;
        // The y axis points down, hence the negated rise. A wind of -4 adds -4 * 10 / 400 * 9.8 *
        // t * t = -0.98 * t * t, a drift to the left.
        const Spot point{toInt32(vx * t + wind * 10 / 400.0 * 9.8 * t * t + track[1]),
                         toInt32(-(vy * t - 0.5 * 9.8 * t * t) + track[2])};
        if (point == spot) return true;
    }
    return false;
}

std::vector<std::vector<int>> readList(Reader& fields, std::string_view layout) {
    std::vector<std::vector<int>> rows;
    // The count byte comes before its rows, and zero or less gives an empty list. The reader then
    // stands at the next field, so lists can be read in succession.
    for (int count = fields.i8(); count > 0; --count) rows.push_back(read(fields, layout));
    return rows;
}

TEST_F(SandboxReferee, ShellsLandOnTheClientsPathAndTheNoticesAddUpToTheNextTurnStart) {
    services->matches().wind = -4;
    startDuel();
    std::vector<Crater> craters;
    int hp = tank(1).hp;
    fire(*first, match().aimAt(1));
    EXPECT_EQ(first->opcodes(), second->opcodes());

    Reader notice = first->take(2342);
    EXPECT_THAT(read(notice, "bssii"), ElementsAre(0, 10, 0, tank(0).position.x, kGroundTop - 1));
    const auto tracks = readList(notice, "iiiss");
    ASSERT_EQ(tracks.size(), 3U);
    for (const std::vector<int>& row : readList(notice, "iiisss")) {
        craters.push_back({{row[1], row[2]}, row[4], row[5]});
        // Shells are numbered on from the first track, so the difference is the track's index: if
        // the first is 7, shell 9 flew tracks[2]. An unknown shell makes at() throw.
        EXPECT_TRUE(passesThrough(tracks.at(row[0] - tracks[0][0]), -4, craters.back().centre));
    }
    EXPECT_EQ(craters, match().field().terrain.craters());

    int coins = 0;
    while (first->has(2360)) {
        Reader damage = first->take(2360);
        EXPECT_EQ(damage.i8(), 0);
        for (const std::vector<int>& hit : readList(damage, "bissbs")) {
            if (hit[0] == 1) {
                // The macro evaluates its arguments once, so hp can carry the remainder from hit
                // to hit: from 500, hits of 120 and 80 must be reported with 380 and 300 left.
                EXPECT_EQ(hit[5], hp -= hit[2]);
            }
            const std::vector<int> pop = readAll(first->take(2365), "biibssss");
            EXPECT_EQ(pop[2], hit[1]);
            // Pieces are worth 1, 3, 5 and 10, so counts of 2, 1, 0 and 1 make 15.
            coins += pop[4] + 3 * pop[5] + 5 * pop[6] + 10 * pop[7];
        }
        readAll(damage, "bb");
    }
    EXPECT_LT(hp, tank(1).maxHp - 150);
    EXPECT_EQ(coins, match().side(0).coins);

    first->send(Message(2370));
    pass(kSecond);
    Reader turn = first->take(2310);
    EXPECT_THAT(read(turn, "biissss"), ElementsAre(1, tank(1).position.x, tank(1).position.y, hp,
                                                   tank(1).maxHp, -4, testing::Lt(150)));
    EXPECT_EQ(readList(turn, "biiss").at(0).at(0), 2) << "this player's next tank comes first";
    EXPECT_GT(tank(1).position.y, kGroundTop) << "it has dropped into the crater";
}

TEST_F(SandboxReferee, CratersHaveTheClientsOutline) {
    Terrain terrain(options.resources / "files/map/geo/pluto_01.geo");
    // Half sizes 5 and 3 open 2 * 5 + 1 = 11 columns in the middle and rows 447 to 453. The
    // outline is blunter than a true ellipse, which would narrow to one pixel in the outermost
    // rows, not five.
    terrain.carve({{100, 450}, 5, 3});
    terrain.carve({{200, 450}});
    terrain.carve({{-3, kHeight}, 30, 30});
    const auto gapInRow = [&](int middle, int y) {
        int count = 0;
        for (int x = middle - 20; x <= middle + 20; ++x) count += !terrain.isSolid({x, y});
        return count;
    };
    std::vector<int> gaps;
    for (int y = 446; y <= 454; ++y) gaps.push_back(gapInRow(100, y));
    EXPECT_THAT(gaps, ElementsAre(0, 5, 9, 11, 11, 11, 9, 5, 0));
    EXPECT_EQ(gapInRow(200, 450), 1);
    EXPECT_EQ(terrain.restingPlace({100, 450}), (Spot{100, kGroundTop - 1}))
        << "the search starts at the tile's top";
    EXPECT_FALSE(terrain.restingPlace({kChasmLeft, 0}));
}

TEST_F(SandboxReferee, OnlyTheFirstShotOfTheTurnCountsAndNotBeforeTheBannerIsOver) {
    startDuel();
    fire(*second, {45, 60});
    EXPECT_THAT(second->opcodes(), ElementsAre(2341));
    fire(*first, {80, 60});
    first->clear();
    fire(*first, {45, 60});
    EXPECT_THAT(first->opcodes(), ElementsAre(2341));

    second->send(Message(2370));
    pass(2 * kSecond);
    EXPECT_FALSE(second->has(2310)) << "only the shooter ends the turn";
    first->send(Message(2370));
    second->await(2310);
    second->send(Message(2335).i8(1).i16(1));
    fire(*second, {100, 500});
    pass(900);
    // The item and the shot were sent during the banner and are held back, not refused: silence
    // for 900, then both take effect within 100 more.
    EXPECT_THAT(second->opcodes(), IsEmpty());
    pass(100);
    EXPECT_THAT(second->opcodes(), testing::IsSupersetOf({2336, 2337, 2342, 2342}));

    first->clear();
    second->send(Message(2370));
    first->send(Message(2335).i8(first->await(2310).i8()).i16(99));
    fire(*first, {80, 60});
    pass(kSecond);
    EXPECT_TRUE(first->has(2342)) << "a refused item does not take the shot with it";
}

TEST_F(SandboxReferee, TurnsRunOutCostStarsAndLeadToFever) {
    startDuel();
    for (int seconds = 14; seconds >= 0; --seconds) {
        EXPECT_THAT(readAll(first->await(2315), "bs"), ElementsAre(0, seconds));
        EXPECT_EQ(first->take(2316).i16(), 164 + seconds);
    }
    EXPECT_FALSE(second->has(2316));
    tank(2).hp = 0;
    // Sides alternate, and so do the tanks within a side. Tank 2 is dead, so tank 0 takes its
    // turns: 0, 1, 2, 3 becomes 0, 1, 0, 3.
    for (const int next : {1, 0, 3, 0, 1}) EXPECT_EQ(first->await(2310).i8(), next);

    awaitAiming();
    const int turns = match().turnCount();
    second->send(Message(2320));
    pass(kSecond);
    EXPECT_EQ(match().turnCount(), turns + 1);
    EXPECT_FALSE(match().isFever());
    pass(70 * kSecond, 500);
    EXPECT_TRUE(match().isFever());
}

TEST_F(SandboxReferee, DrivingIsRelayedWithinReasonAndAFallIsFinal) {
    startDuel();
    const auto move = [](GameClient& player, int index, Spot to) {
        player.send(Message(2330).i8(index).i32(to.x).i32(to.y).i8(1));
    };
    const Spot start = tank(0).position;
    move(*first, 0, {start.x + 10, 0});
    EXPECT_THAT(readAll(second->take(2332), "biib"), ElementsAre(0, start.x + 10, start.y, 1));
    EXPECT_THAT(first->opcodes(), IsEmpty());

    // This is 190 beyond the last accepted place, too far, and the refusal carries that place
    // back.
    move(*first, 0, {start.x + 200, start.y});
    EXPECT_THAT(readAll(first->take(2331), "sbii"), ElementsAre(_, 0, start.x + 10, start.y));
    move(*second, 1, {tank(1).position.x + 5, start.y});
    EXPECT_THAT(second->opcodes(), ElementsAre(2331));
    move(*second, 0, {start.x, kHeight + 1});
    EXPECT_TRUE(tank(0).isAlive()) << "not this player's tank";

    // A y below the last row is how a client reports a fall. It counts here because the tank is
    // the sender's own and on turn.
    move(*first, 0, {start.x + 12, kHeight + 1});
    EXPECT_EQ(second->take(2363).i8(), 0);
    EXPECT_EQ(first->await(2310).i8(), 1);

    // A shot off the other edge: the client shows the hit with the hit points from before the fall, when the
    // shell lands, so the fall is told once the shooter has shown that.
    awaitAiming();
    // Stands tank 3 in a ready crater that reaches down to row 400 + 117 = 517, so that rows 518
    // and 519 are the floor at its deepest point. The next hit opens it, and nothing is left to
    // land on.
    tank(3).position = {kChasmRight + 3, kHeight - 3};
    match().field().terrain.carve({{kChasmRight, kGroundTop}, 90, kHeight - kGroundTop - 3});
    fire(*second, match().aimAt(3));
    Reader damage = first->take(2360);
    EXPECT_THAT(read(damage, "bbbissbs"), ElementsAre(1, 1, 3, _, _, _, _, testing::Gt(0)));
    EXPECT_FALSE(first->has(2363));
    second->send(Message(2370));
    EXPECT_EQ(first->take(2363).i8(), 3);
    EXPECT_FALSE(tank(3).isAlive());
    EXPECT_EQ(first->await(2310).i8(), 2);
    awaitAiming();
    first->send(Message(2320));
    EXPECT_EQ(first->await(2310).i8(), 1);

    // The last one is shot off the chasm's edge, and the match is over at once.
    awaitAiming();
    tank(2).position = {kChasmLeft - 3, kHeight - 3};
    match().field().terrain.carve({{kChasmLeft, kGroundTop}, 90, kHeight - kGroundTop - 3});
    fire(*second, match().aimAt(2));
    // This fall is told without the shooter's 2370, which the one before had to wait for, because
    // the side has no tank left.
    EXPECT_EQ(first->take(2363).i8(), 2);
    EXPECT_EQ(first->take(2400).i32(), second->wid);
}

TEST_F(SandboxReferee, ItemsCostEnergyRestForATurnAndCanBeRecharged) {
    startDuel();
    tank(2).hp = 0;
    const auto use = [&](int item) {
        first->send(Message(2335).i8(0).i16(item));
        return first->take(2336);
    };
    const auto skipRound = [&] {
        for (GameClient* player : {&*first, &*second}) {
            player->send(Message(2320));
            awaitAiming();
        }
    };
    EXPECT_THAT(readAll(use(15), "ss"), ElementsAre(15, 2121));
    EXPECT_THAT(readAll(use(1), "sss"), ElementsAre(1, 0, 9));
    EXPECT_THAT(readAll(second->take(2337), "bs"), ElementsAre(0, 1));
    skipRound();
    // A refusal has two fields, a success a third with the uses left. After a use the item rests
    // for one turn of its tank: 9 left, then 2121, then 8 left.
    EXPECT_THAT(readAll(use(1), "ss"), ElementsAre(1, 2121));
    skipRound();
    EXPECT_THAT(readAll(use(1), "sss"), ElementsAre(1, 0, 8));

    change([](Account& account) { account.coins = 1999; });
    first->send(Message(2385));
    EXPECT_EQ(first->take(2386).i16(), 5301);
    // The price is 2000, so 1999 fails and 2001 leaves 1. The two spent uses come back, from 8 to
    // 10.
    change([](Account& account) { account.coins = 2001; });
    first->send(Message(2385));
    EXPECT_THAT(readAll(first->take(2386), "sssi"), ElementsAre(0, 2, 10, 1));
}

// A client waits for ever for a fire notice that is due, and calls its volleys from the further notices.
TEST_F(SandboxReferee, EveryWeaponHurtsAndSendsTheNoticesThatItsMissileWaitsFor) {
    const Catalogue catalogue(options.catalogues);
    const std::vector<MissileKind> volleys = {"CarpetBombingMissile", "PinpointedBombMissile",
                                              "PhotonTorrentMissile", "DualDropMissile",
                                              "StriderMissile",       "UpperAttackMissile"};
    const Weapon& plain = catalogue.defaultWeapon(catalogue.model(11));
    startDuel();
    const Battlefield fresh = match().field();
    for (const Weapon& weapon : catalogue.weapons) {
        SCOPED_TRACE(weapon.name);
        // Undoes the damage and craters of the weapon before. The tank references are taken after
        // this, since the assignment may replace the storage that they point into.
        match().field() = fresh;
        GameClient& player = match().turnTank().seat() == 0 ? *first : *second;
        Tank& shooter = tank(match().turnTank().index);
        const Tank& target = tank(1 - shooter.seat());
        // A guided shell dives onto the first enemy that it nears, which may be the support tank.
        if (weapon.fires("GuidedAmblishMissile")) tank(target.index + 2).hp = 0;
        // A weapon with an item index is used from slot 0 on top of the plain weapon; one without
        // is mounted as the tank's own.
        shooter.weapon = weapon.itemIndex == 0 ? &weapon : &plain;
        shooter.slots[0] = {&weapon, 0};
        player.clear();
        if (weapon.itemIndex != 0) player.send(Message(2335).i8(shooter.index).i16(weapon.itemIndex));
        fire(player, match().aimAt(target.index));

        EXPECT_EQ(target.hp < target.maxHp, !weapon.fires("MiniNukeMissile"));
        EXPECT_EQ(std::ranges::count(player.opcodes(), 2342), weapon.shots);
        Reader notice = player.take(2342);
        read(notice, "bssii");
        const auto tracks = readList(notice, "iiiss");
        const auto explosions = readList(notice, "iiisss");
        EXPECT_EQ(tracks.size(), weapon.isSalvo ? weapon.missiles.size() : 1);
        EXPECT_TRUE(passesThrough(tracks.at(explosions.at(0)[0] - tracks[0][0]), 0,
                                  {explosions[0][1], explosions[0][2]}));
        // A further notice has a row for each missile and explosion of the weapon: 2 and 3 make 5.
        // 2346 holds one such list and 2345 two. Both repeat the first shell's sequence, which
        // ties them to the fire notice.
        const std::size_t rows = weapon.missiles.size() + weapon.explosions.size();
        if (std::ranges::any_of(volleys, [&](MissileKind kind) { return weapon.fires(kind); })) {
            Reader carpet = player.take(2346);
            EXPECT_THAT(read(carpet, "bi"), ElementsAre(shooter.index, tracks[0][0]));
            EXPECT_EQ(readList(carpet, "iiiiisss").size(), rows);
        } else if (weapon.fires("VolcanoMissile") || weapon.fires("TickerMissile")) {
            Reader extra = player.take(2345);
            EXPECT_THAT(read(extra, "bis"), ElementsAre(shooter.index, tracks[0][0], _));
            EXPECT_EQ(readList(extra, "iiiss").size(), rows);
            EXPECT_EQ(readList(extra, "iiisss").size(), rows);
        }
        player.send(Message(2370));
        awaitAiming();
    }
}

TEST_F(SandboxReferee, RandomRequestsBreakNothing) {
    // 2330 and 2340 stand twice to come up twice as often. The dice have a fixed seed, so a
    // failure can be repeated.
    constexpr int kOpcodes[] = {2132, 2135, 2138, 2200, 2202, 2301, 2320, 2330, 2330, 2335,
                                2340, 2340, 2355, 2370, 2385, 2390, 2410, 2600, 2630, 2652};
    constexpr int kNumbers[] = {0, 1, -1, 45, 90, 130, 360, 399, 521, 32767, INT32_MAX, INT32_MIN};
    Dice dice(3);
    startDuel();
    for (int count = 0; count < 1500; ++count) {
        Message request = Message(dice.pick(kOpcodes)).i8(dice.between(-1, 4));
        request.i32(dice.oneIn(2) ? match().turnTank().position.x : dice.pick(kNumbers))
            .i32(dice.pick(kNumbers));
        request.i16(dice.pick(kNumbers)).i16(dice.pick(kNumbers)).raw(Bytes(256));
        (dice.oneIn(2) ? first : second)->send(request);
        pass(100, 100);
        // A new duel replaces a finished one, so that the requests keep meeting a running match.
        // Joining takes energy, hence the refill, and old notices are dropped so that load() does
        // not meet them.
        if (match().winner()) {
            change([](Account& account) { account.energy = 1; });
            services->accounts().change(second->wid, [](Account& account) { account.energy = 1; });
            for (GameClient* player : {&*first, &*second}) player->send(Message(2210));
            first->clear();
            second->clear();
            startDuel();
        }
    }
    first->send(Message(2294));
    EXPECT_TRUE(first->has(2295));
}

class SandboxComputer : public SandboxFixture {
protected:
    // On the real maps. The player fires the referee's aim, off by what the error gives, or lets every turn
    // pass.
    const Match& play(
        const MatchOptions& rules, bool isPlayerShooting, int league = 0,
        const std::function<int()>& error = [] { return 0; }) {
        services->matches() = rules;
        change([&](Account& account) {
            account.energy = 1;
            account.league = league;
        });
        GameClient player(*this, wid);
        player.certify();
        player.join();
        player.await(2300);
        player.send(Message(2301));
        Match& match = *services->game().match();
        // Time passes in steps of 100, the computer's turns included, until the player's tank may
        // aim. The bound stops a match that never ends.
        for (int step = 0; step < 10000 && !match.winner(); ++step) {
            pass(100, 100);
            const Tank& tank = match.turnTank();
            if (match.phase() != Match::Phase::Aiming || tank.ownerWid != wid) continue;
            const Aim aim = match.aimAt(match.field().tanks[1].isAlive() ? 1 : 3);
            player.send(isPlayerShooting ? Message(2340)
                                               .i8(tank.index)
                                               .i32(tank.position.x)
                                               .i32(tank.position.y)
                                               .i16(aim.angle)
                                               .i16(aim.power + error())
                                         : Message(2320));
            player.send(Message(2370));
        }
        heard = player.opcodes();
        return match;
    }

    // A new player who aims with care: on the skull on two shots in three, and off by a few units of power
    // on the third, as the first matches go. Says how many of the matches on random maps it wins.
    int carefulWins(int league, int matches) {
        sandbox::Dice hand(static_cast<std::uint32_t>(league));
        const auto error = [&] {
            const int size = hand.oneIn(3) ? hand.between(3, 6) : hand.between(0, 2);
            return size * hand.sign();
        };
        int wins = 0;
        for (int seed = 1; seed <= matches; ++seed) {
            // Keeps the leagues' seeds apart: with 20 matches, league 0 uses 1 to 20 and league 4
            // uses 401 to 420.
            const Match& match =
                play({.seed = static_cast<std::uint32_t>(100 * league + seed), .searchSeconds = 0}, true,
                     league, error);
            // Without a winner the comparison is false, so a match that ran out of steps counts as
            // not won.
            wins += match.winner() == 0;
            EXPECT_EQ(match.side(1).entrant.account.league, std::clamp(league, 1, 4)) << "seated by league";
        }
        return wins;
    }

    std::vector<int> heard;
};

TEST_F(SandboxComputer, ANewPlayerWinsAboutHalfTheFirstMatchesAndHigherLeaguesAreHarder) {
    constexpr int kMatches = 20;
    const int firstWins = carefulWins(0, kMatches);
    // Of 20 matches, 6 to 14 must be won in league 0, and in league 4 more than 4 fewer: after 10
    // wins, at most 5.
    EXPECT_GE(firstWins, kMatches * 3 / 10);
    EXPECT_LE(firstWins, kMatches * 7 / 10);
    EXPECT_LT(carefulWins(4, kMatches), firstWins - kMatches / 5);

    // Its aim improves with every league, and even the top one misses now and then.
    constexpr int kShots = 2000;
    double lastError = kShots * 100;
    for (int league = 0; league <= 5; ++league) {
        // Each league starts from the same seed, so that a different error comes from the league
        // and not from the dice.
        sandbox::Dice dice(7);
        int error = 0;
        for (int shot = 0; shot < kShots; ++shot)
            error += std::abs(computerPowerError(Skill::Matched, league, dice));
        EXPECT_LT(error, lastError) << "league " << league;
        lastError = error;
    }
    EXPECT_GT(lastError, kShots);
}

TEST_F(SandboxComputer, AWeakOneIsBeatenAndAStrongOneWinsOnEveryMap) {
    for (const Map& map : Catalogue(options.catalogues).maps) {
        const bool isWeak = map.id % 2 == 0;
        const Match& match = play({.seed = map.id,
                                   .map = map.id,
                                   .computer = isWeak ? Skill::Weak : Skill::Strong,
                                   .searchSeconds = 0},
                                  isWeak);
        EXPECT_EQ(match.winner(), isWeak ? 0 : 1) << "map " << map.id;
        EXPECT_LT(match.turnCount(), 40) << "map " << map.id;
    }
}

TEST_F(SandboxComputer, AFairOneDrivesHitsAndMissesAndDoesTheSameAgainFromTheSameSeed) {
    // A copy, because play() below runs another match and overwrites heard.
    const std::vector<Crater> craters =
        play({.seed = 5, .computer = Skill::Fair}, false).field().terrain.craters();
    EXPECT_THAT(heard, testing::IsSupersetOf({2332, 2337})) << "it drives and uses items";
    int misses = 0;
    // A shot with the next turn right behind it, and no damage notice between, has missed. The
    // player passes throughout, so the shots are the computer's.
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) misses += heard[i] == 2342 && heard[i + 1] == 2310;
    EXPECT_GT(misses, 0);
    EXPECT_EQ(services->game().match()->winner(), 1);
    EXPECT_EQ(play({.seed = 5, .computer = Skill::Fair}, false).field().terrain.craters(), craters);
    EXPECT_EQ(play({.seed = 5, .computer = Skill::Fair}, true).winner(), 0) << "a good shot beats it";
}

}  // namespace
}  // namespace brakkon::test
