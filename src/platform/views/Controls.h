// The push button and the check box. Their labels are white, in the font "YGO".
#pragma once

#include <limits>
#include <string>

#include "platform/views/View.h"

namespace brakkon {

class Control : public View {
public:
    std::string caption() const override { return label_; }

protected:
    Control(std::string label, Size size, int fontSize);

    // At most `room` pixels high, unless that would take it below a readable size.
    Bitmap paintLabel(double room = std::numeric_limits<double>::infinity()) const;

private:
    std::string label_;
    int fontSize_;
};

class PushButton : public Control {
public:
    static constexpr Size kStandardSize{100, 32};

    // The main action of a screen is gold, any other blue.
    enum class Role { Main, Other };

    PushButton(std::string label, Size size, int fontSize, Role role = Role::Other);

protected:
    Bitmap paint() override;
    void onPress(Point at) override { onDrag(at); }
    void onDrag(Point to) override;
    bool onRelease(Point at) override;

private:
    void setPressed(bool isPressed);

    Role role_;
    bool isPressed_ = false;
};

// As high as its label needs. A tap anywhere in its width toggles it, before `clicked`.
class CheckBox : public Control {
public:
    CheckBox(std::string label, int width, int fontSize);

    bool isChecked() const { return isChecked_; }
    void setChecked(bool isChecked);

protected:
    Bitmap paint() override;
    bool onRelease(Point at) override;

private:
    bool isChecked_ = false;
};

}  // namespace brakkon
