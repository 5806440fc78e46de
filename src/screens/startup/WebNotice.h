// A notice that is a web page, with a close button and a box that hides such notices for the day.
#pragma once

#include <string>

#include "ui/WebSheet.h"

namespace brakkon {

class CheckBox;

class WebNotice : public WebSheet {
public:
    explicit WebNotice(const std::string& address);

    static bool isHiddenToday();

private:
    void close() override;

    WeakRef<CheckBox> hideToday_;
};

}  // namespace brakkon
