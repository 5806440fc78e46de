// A web page over nearly the whole stage, with a button under it that closes it.
#pragma once

#include <string>

#include "platform/views/View.h"

namespace brakkon {

class WebSheet : public View {
public:
    // Stays blank unless the address is http or https.
    explicit WebSheet(const std::string& address);

    // For the button, after the sheet has disposed itself.
    Signal<> closed;

protected:
    virtual void close();

    // Where the strip under the page begins, and the size of its lettering.
    Point footer_;
    int fontSize_;
};

}  // namespace brakkon
