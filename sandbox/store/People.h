// Everybody on the pretend messenger: the two players, the residents whom the computer plays, and
// contacts who can be invited.
#pragma once

#include <string>
#include <vector>

namespace brakkon::sandbox {

struct Person {
    enum class Role { Player, Friend, Rival, Contact };
    // What a message to this person comes to; the numbers are the messenger's.
    enum class Inbox { Open = 0, NoInvitations = -16, Restricted = -500 };

    std::string nickname;
    Role role = Role::Contact;
    Inbox inbox = Inbox::Open;
    bool hasSupportedDevice = true;

    // How a friend or a rival stands in the game.
    struct Standing {
        int avatar = 0;
        int tankId = 0;
        int level = 0;
        int skin = 0;
        int league = 0;
        int points = 0;
        int oldPoints = 0;
        int channel = 0;
        bool deniesGifts = false;
    } standing;

    // Seventeen digits, some of them negative, as the messenger's are.
    std::string id;
    int portrait = 0;
};

// Player 1 and player 2 come first.
const std::vector<Person>& people();
// By number from 1, or null.
const Person* findPlayer(int number);

}  // namespace brakkon::sandbox
