// Observers of a session's events. The game installs none; the logging one is there for debugging.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brakkon {

// Declarations are enough here, since the events take both types by reference.
class ExByteArray;
class IoSession;

// Each event has an empty default, so a filter overrides only those it cares about.
class ISocketFilter {
public:
    explicit ISocketFilter(std::string filterName) : name(std::move(filterName)) {}
    virtual ~ISocketFilter() = default;

    bool isName(std::string_view other) const { return name == other; }

    virtual void sessionOpened(IoSession&) {}
    virtual void sessionClosed(IoSession&) {}
    virtual void sessionIdle(IoSession&) {}
    virtual void exceptionCaught(std::string_view /*error*/, IoSession&) {}
    virtual void messageReceived(IoSession&, const ExByteArray&) {}
    virtual void messageSent(IoSession&, const ExByteArray&) {}

    // Serves as the key in SocketFilterChain, which copies it when the filter is added. Renaming a
    // filter afterwards does not move its entry.
    std::string name;
};

// Shares ownership of its filters. A filter is dereferenced as it is added, so it must not be
// null.
class SocketFilterChain {
public:
    // Replaces a filter of the same name.
    void add(const std::shared_ptr<ISocketFilter>& filter) { filters_[filter->name] = filter; }

    template <class Event>
    void forEach(Event event) const {
        // Runs in the order of the names, not of adding. An event that throws ends the loop, and
        // later filters miss it.
        for (const auto& [name, filter] : filters_) event(*filter);
    }

private:
    std::map<std::string, std::shared_ptr<ISocketFilter>> filters_;
};

class DefaultSocketLoger final : public ISocketFilter {
public:
    // The fixed name means that a chain holds one of these at most.
    DefaultSocketLoger() : ISocketFilter("log") {}

    void sessionOpened(IoSession& session) override;
    void sessionClosed(IoSession& session) override;
    void exceptionCaught(std::string_view error, IoSession& session) override;
    void messageReceived(IoSession& session, const ExByteArray& message) override;
    void messageSent(IoSession& session, const ExByteArray& message) override;
};

}  // namespace brakkon
