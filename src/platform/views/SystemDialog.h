// The system's modal dialog: a title, a text and a row of buttons, over a dimmed stage that takes no touch.
#pragma once

#include <string>
#include <vector>

#include "platform/views/View.h"

namespace brakkon {

class SystemDialog : public View {
public:
    // Puts a dialog above every other view. The first button is the main action, and BACK is the last.
    static Ref<SystemDialog> show(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& buttons);

    std::string caption() const override { return title_; }

    // The index of the button. The dialog has left the stage by then.
    Signal<int> answered;

protected:
    Bitmap paint() override;
    bool onBack() override;

private:
    SystemDialog(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

    void addButtons(View& panel, const std::vector<std::string>& labels);
    void answer(int button);

    std::string title_;
    int lastButton_;
};

}  // namespace brakkon
