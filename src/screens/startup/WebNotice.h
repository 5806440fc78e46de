// A notice that is a web page, with a close button and a box that hides such notices for the day.
#pragma once

#include <string>

#include "platform/views/View.h"

namespace brakkon {

class CheckBox;

class WebNotice : public View {
public:
    explicit WebNotice(const std::string& address);

    static bool isHiddenToday();

    // After it has disposed itself.
    Signal<> closed;

private:
    void close();

    WeakRef<CheckBox> hideToday_;
};

}  // namespace brakkon
