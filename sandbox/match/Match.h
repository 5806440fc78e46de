// The referee of one match: whose turn it is, what a player may do now, and when it is over.
#pragma once

#include "sandbox/match/Computer.h"
#include "sandbox/match/MatchMessages.h"

namespace brakkon::sandbox {

class Attack;

struct Side {
    static constexpr int kPointsPerStar = 60;

    int wid() const { return entrant.account.wid; }
    bool isComputer() const { return entrant.account.isResident; }
    int stars() const { return (starPoints + kPointsPerStar - 1) / kPointsPerStar; }

    Entrant entrant;
    bool hasLoaded = false;
    bool hasLeft = false;
    int itemEnergy = kItemEnergy;
    int coins = 0;
    // One is lost for every second that the player takes over a turn.
    int starPoints = 3 * kPointsPerStar - 1;
};

class Match {
public:
    // A turn goes from Banner through Aiming to Resolving, which lasts until the next one begins.
    enum class Phase { Loading, Opening, Banner, Aiming, Resolving, Over };

    // Throws std::runtime_error when the map cannot be played.
    Match(World& world, Post post, const std::array<Entrant, 2>& entrants, int mapId, std::uint32_t seed,
          Task onEnd);

    void start();
    // Throws a Refusal for what the player may not do now.
    void receive(int wid, Opcode opcode, Reader& fields);
    void forfeit(int wid);

    Phase phase() const { return phase_; }
    const Battlefield& field() const { return field_; }
    // A test may rig it. The clients learn of changed hit points at the next turn start.
    Battlefield& field() { return field_; }
    const Side& side(int seat) const { return sides_.at(seat); }
    const Tank& turnTank() const { return field_.tanks[turn_]; }
    // How many turns have begun.
    int turnCount() const { return turnCount_; }
    bool isFever() const { return secondsToFever() == 0; }
    // By when a client has shown the last shot, as the referee reckons.
    Millis shotShownAt() const { return shotShownAt_; }
    // The seat.
    std::optional<int> winner() const { return winner_; }
    // For the tank whose turn it is, at the tank with that order index.
    Aim aimAt(int target) const { return bestAim(field_, turnTank(), field_.tanks.at(target)); }

    // What the tank whose turn it is can do.
    void drive(Spot goal);
    // Sets off a mine that is due, and gives the time that this takes to show; 0 if there is none.
    Millis springMine();
    bool canUse(const ItemSlot& slot) const;
    void useItem(int itemIndex);
    void fire(Aim aim);

private:
    void receiveLoaded(Side& side);
    void receiveMove(int seat, Reader& fields);
    // A step onto a mine is believed only right after its move report: the report of the tank that stepped,
    // at the spot of the step.
    void receiveStep(Reader& fields, const std::optional<std::pair<int, Spot>>& moved);
    void receiveFire(int seat, Reader& fields);
    void receiveItem(int seat, Reader& fields);
    void chargeItems(Side& side);
    bool isTurnOf(int seat) const;
    bool canReach(Spot goal) const;
    void whenAiming(int seat, Task action);

    void beginTurn(int seat);
    void ageStatuses();
    void openAiming();
    void tick(int secondsLeft);
    void endTurnAfter(Millis pause);
    void closeTurn();
    Millis report(const Attack& attack);
    void dropOff(Tank& tank);
    void reportCasualties(const std::vector<Tank>& before);
    void reportShotCasualties(const std::vector<Tank>& before);
    void tellFalls();
    void finish(int winningSeat);
    int secondsToFever() const;
    void tell(const Side& side, const Message& message) const;
    void broadcast(const Message& message) const;

    World& world_;
    Post post_;
    Task onEnd_;
    const MatchOptions options_;
    Dice dice_;
    std::array<Side, 2> sides_;
    Battlefield field_;
    Computer computer_;
    Timer timer_;
    Timer fallTimer_;

    Phase phase_ = Phase::Loading;
    std::optional<int> winner_;
    Millis feverAt_ = 0;
    int turnCount_ = 0;

    // Of the present turn.
    int turn_ = 0;
    Millis turnBegunAt_ = 0;
    int turnStartX_ = 0;
    const Weapon* item_ = nullptr;
    bool isShotShowing_ = false;
    Millis shotShownAt_ = 0;
    // The shot has moved the tank, which its client may not have shown yet.
    bool hasTeleported_ = false;
    // The fall notices of the tanks that the shot has dropped off the map, held until it has been shown.
    std::vector<Message> falls_;
    // Each seat's last request, when it was a move report: the tank and the spot it was reported at.
    std::array<std::optional<std::pair<int, Spot>>, 2> lastMoves_;
    // Requests that came while the other client may still be showing the banner.
    std::vector<Task> held_;
};

}  // namespace brakkon::sandbox
