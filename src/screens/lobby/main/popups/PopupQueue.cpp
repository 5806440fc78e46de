#include "screens/lobby/main/popups/PopupQueue.h"

namespace brakkon {

void PopupQueue::start() {
    if (!std::exchange(isStarted_, true) && !empty()) showHead();
}

void PopupQueue::advance() {
    if (!empty()) pushPageArray.pop_front();
    // One that has closed itself while it waited would never report again.
    std::erase_if(pushPageArray, [](const auto& popup) { return popup->isDisposed(); });
    if (empty()) return emptied.emit();
    showHead();
}

void PopupQueue::showHead() {
    if (isStarted_) page_.addChild(pushPageArray.front());
}

void PopupQueue::onDispose() {
    for (const auto& popup : std::exchange(pushPageArray, {})) popup->dispose();
    Object::onDispose();
}

}  // namespace brakkon
