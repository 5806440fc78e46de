// The push service on a desktop, where nothing is ever pushed: it accepts each request and reports it done.
#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace brakkon {

class DesktopPush final : public ExtensionContext {
public:
    JsonValue call(std::string_view function, const Arguments& arguments) override;
};

}  // namespace brakkon
