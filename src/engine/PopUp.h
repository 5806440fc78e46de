// The engine's modal message box. Its plain forms use packaged sprites only, so it can be shown before
// anything has been downloaded. The loading overlay is off for as long as it exists.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/UILayer.h"

namespace brakkon {

class Button;
class Label;

class PopUp : public UILayer {
public:
    enum Type { DEFAULT, YES_NO, CHARGE };
    enum Answer { YES, NO };

    explicit PopUp(Type type = DEFAULT, const std::string& markName = "popup_img1");

    // Makes a popup with that text and applies it.
    static Ref<PopUp> show(std::string_view text, Type type = DEFAULT);
    // Shows the text and hands the answer to a listener that belongs to the view, for an answer that leads
    // off the screen on which it was asked (leaving the game, the main page). Once the view has left the
    // game, as while the game shuts down, nothing is shown and nobody is asked.
    template <class F>
    static void ask(std::string_view text, Type type, F listener) {
        VexelView* view = ZoGlobals::sv.get();
        if (view) show(text, type)->result.connect(view, std::move(listener));
    }

    void setText(std::string_view text);
    // Shows it on top of everything.
    void apply();

    // Sent once, after the popup has disposed itself. The close button answers NO.
    Signal<Answer> result;

protected:
    void onDispose() override;

private:
    Ref<Button> addButton(Point position, const std::string& sprite, Answer answer);
    void addAnswerButtons(Type type);

    bool wasLoading_;
    WeakRef<Label> message_;
};

}  // namespace brakkon
