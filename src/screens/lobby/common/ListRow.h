// A row of a ScrollList, with the parts that rows of players have in common. Outside the list's window it is
// not drawn and takes no touch.
#pragma once

#include <string>
#include <string_view>

#include "engine/Label.h"
#include "screens/lobby/common/SteadyElement.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class ScrollList;
class WebImage;

class ListRow : public UILayer_Bytolbar {
public:
    ~ListRow() override;

    void render() override;
    UIElement* elementAt(Point point) const override;

protected:
    // The background drags the list. The plain one takes touches over 405 by 74, and is drawn 70 high.
    ListRow();
    ListRow(std::string sprite, std::string label);

    // Lights the plain background of the player's own row.
    void showAsOwn(bool isOwn) { uiBg->show(isOwn ? "myslot" : "f_list_slot"); }
    // A medal for the first three places, and the number for the others.
    void addRankBadge(int listIdx);

    // A label of the text, squeezed into its room when it is wider. The caller places and adds it.
    static Ref<Label> fitted(std::string_view text, LabelStyle style, double room);

    void addPhotoFrame(Point position);
    // Replaces the photo; "" leaves the frame empty. It is fetched when the row first comes into view.
    void showPhoto(const std::string& url);

    Ref<SteadyElement> uiBg;

private:
    friend ScrollList;

    void onPress();
    void onRelease();

    WeakRef<ScrollList> list_;
    Point photoPosition_;
    std::string photoUrl_;
    Ref<WebImage> photo_;
};

}  // namespace brakkon
