#include "messenger/KakaoExtensionInterface.h"

#include <stdexcept>

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {

KakaoExtensionInterface::KakaoExtensionInterface()
    : context_(Extensions::getInstance().createContext(Extensions::kMessengerId)) {
    if (!context_) throw std::runtime_error("the messenger's extension is not installed");
}

void KakaoExtensionInterface::inappPayload(const std::string& act, int sku, const std::string& key) {
    request("InappPayload", {act, sku, key, platform().settings().paymentExtensionKey});
}

void KakaoExtensionInterface::request(std::string_view function,
                                      const ExtensionContext::Arguments& arguments) {
    context_->status.connect(this, &KakaoExtensionInterface::forward);
    context_->call(function, arguments);
}

void KakaoExtensionInterface::onDispose() {
    context_->dispose();
    KakaoInterface::onDispose();
}

}  // namespace brakkon
