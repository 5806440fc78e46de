// A row about a player: their nickname, and their tank with its level. Each part appears when it is first
// shown.
#pragma once

#include <string_view>

#include "engine/Label.h"
#include "screens/lobby/common/ScrollList.h"

namespace brakkon {

// Where the main page shows its lists: four rows and most of a fifth, down to a pixel below the screen. The
// rows are drawn shorter than their pitch, so that the last one still comes wholly into sight.
inline constexpr ScrollList::Frame kListArea{.position = {379, 131}, .clip = {0, 131, 300, 350}};

bool isLocalPlayer(int wid);
// The label of a league's shield: "D" to "S", and "E" for no league.
const char* shieldLabel(int leagueType);

class PlayerRow : public ListRow {
protected:
    // Texts are placed by their left end. One that is wider than its room is squeezed into it.
    struct Layout {
        Point nickname;
        double nicknameRoom = 0;
        Point level;
        Point race;
        double tankNameRoom = 0;
    };

    static constexpr Point kPhoto{50, 7};
    static constexpr Point kButton{338, 6};

    explicit PlayerRow(const Layout& layout) : layout_(layout) {}
    PlayerRow(const Layout& layout, std::string sprite, std::string label)
        : ListRow(std::move(sprite), std::move(label)), layout_(layout) {}

    void showNickname(std::string_view nickname, int size = 21);
    void showLevel(int level);
    // A tank that the catalogue lacks changes nothing.
    void showTank(int tankId);
    void setTankVisible(bool isVisible);

private:
    void write(Ref<Label>& label, Point position, std::string_view text, LabelStyle style, double room);

    Layout layout_;
    Ref<Label> lbNick;
    Ref<Label> lbLevel;
    Ref<SpriteElement> seIconRace;
    Ref<Label> lbTankName;
};

}  // namespace brakkon
