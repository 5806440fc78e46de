/*
 * Delivers status events through the platform's loop, and creates extensions from factories kept
 * by id.
 */
#include "platform/extensions/ExtensionContext.h"

#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/extensions/DesktopMessenger.h"
#include "platform/extensions/DesktopPush.h"

namespace brakkon {

void ExtensionContext::report(StatusEvent event) {
    platform().loop().post({this, [this, event = std::move(event)] { status.emit(event); }});
}

Extensions::Extensions() {
    install(kMessengerId, [] { return make<DesktopMessenger>(); });
    install(kPushId, [] { return make<DesktopPush>(); });
}

Ref<ExtensionContext> Extensions::createContext(const std::string& id) const {
    const auto found = factories_.find(id);
    // An uninstalled id may still be in the map with an empty factory, and calling that would
    // throw std::bad_function_call.
    return found != factories_.end() && found->second ? found->second() : nullptr;
}

}  // namespace brakkon
