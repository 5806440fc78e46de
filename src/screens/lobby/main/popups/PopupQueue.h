// Shows the main page's full-screen popups one after another. Each has a signal CLOSEPAGE, which brings on
// the next.
#pragma once

#include <deque>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class PopupQueue final : public Object {
public:
    explicit PopupQueue(UILayer_Bytolbar& page) : page_(page) {}

    template <class Popup>
    void append(const Ref<Popup>& popup) {
        popup->CLOSEPAGE.connect(this, &PopupQueue::advance);
        pushPageArray.push_back(popup);
        if (pushPageArray.size() == 1) showHead();
    }

    // Nothing is shown before this.
    void start();
    // Takes the head out of the queue, though not off the screen, and shows the next.
    void advance();

    std::size_t size() const { return pushPageArray.size(); }
    bool empty() const { return pushPageArray.empty(); }

    Signal<> emptied;

private:
    void showHead();
    void onDispose() override;

    UILayer_Bytolbar& page_;
    std::deque<Ref<UILayer_Bytolbar>> pushPageArray;
    bool isStarted_ = false;
};

}  // namespace brakkon
