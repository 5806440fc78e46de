// Ownership of work in progress. Every listener, timer, tween and load is an Activity that belongs to an
// Owner and ends with it, so nothing ever calls back into an object that has left the game.
#pragma once

#include <memory>
#include <utility>

namespace brakkon {

class Activity;

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

protected:
    // Ends every activity, refuses new ones and makes weak references read as null.
    void retire();
    bool isRetired() const { return retired_; }

private:
    friend class Activity;
    template <class T>
    friend class WeakRef;

    std::shared_ptr<const bool> lifeline() const;

    Activity* activities_ = nullptr;
    mutable std::shared_ptr<bool> lifeline_;
    bool retired_ = false;
};

// Something that runs on behalf of an owner. The service that runs it holds it in a shared_ptr; the owner
// only knows it in order to end it. For an owner that has already gone it is inactive from the start.
class Activity {
public:
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity();

    bool isActive() const { return owner_ != nullptr; }
    void end();

protected:
    explicit Activity(Owner& owner);

    // Takes the activity out of its service. It may well destroy the activity.
    virtual void onEnd() = 0;

private:
    void unlink();

    Owner* owner_ = nullptr;
    Activity* previous_ = nullptr;
    Activity* next_ = nullptr;
};

// Lets the caller end an activity early. Dropping a handle does not end anything.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Activity> activity) : activity_(std::move(activity)) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<Activity> activity_;
};

}  // namespace brakkon
