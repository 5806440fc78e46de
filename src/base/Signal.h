// A typed event. Listeners run in the order in which they connected, and each ends with its owner.
#pragma once

#include <memory>
#include <utility>

#include "base/Callback.h"
#include "base/StableList.h"

namespace brakkon {

template <class... Args>
class Signal {
public:
    // Connecting the same method of the same owner twice counts once.
    template <class T, class F>
    Handle connect(T* owner, F listener) {
        return add({owner, std::move(listener)}, false);
    }

    // The listener is disconnected just before it runs.
    template <class T, class F>
    Handle connectOnce(T* owner, F listener) {
        return add({owner, std::move(listener)}, true);
    }

    template <class T, class Method>
    void disconnect(T* owner, Method method) {
        if (const auto slot = find({owner, method})) slot->end();
    }

    void disconnect(const Owner* owner) {
        for (const auto slot : slots_) {
            if (&slot->callback.owner() == owner) slot->end();
        }
    }

    // A listener that connects meanwhile waits for the next time; one that disconnects is not called.
    void emit(Args... args) {
        for (const auto slot : slots_.existing()) {
            if (slot->once) slot->end();
            slot->callback(args...);
        }
    }

    bool hasListeners() const { return !slots_.empty(); }

private:
    struct Slot final : Activity {
        Slot(Signal& from, Callback<Args...> listener, bool isOnce)
            : Activity(listener.owner()), signal(from), callback(std::move(listener)), once(isOnce) {}

        void onEnd() override {
            signal.slots_.removeFirst([this](const auto& slot) { return slot.get() == this; });
        }

        Signal& signal;
        Callback<Args...> callback;
        bool once;
    };

    std::shared_ptr<Slot> find(const Callback<Args...>& listener) const {
        for (const auto& slot : slots_.items()) {
            if (slot->callback.isSameMethod(listener)) return slot;
        }
        return nullptr;
    }

    Handle add(Callback<Args...> listener, bool once) {
        if (const auto slot = find(listener)) return Handle(slot);
        const auto slot = std::make_shared<Slot>(*this, std::move(listener), once);
        if (slot->isActive()) slots_.append(slot);
        return Handle(slot);
    }

    StableList<std::shared_ptr<Slot>> slots_;
};

}  // namespace brakkon
