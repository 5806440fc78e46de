/*
 * Checks when objects end and who still hears a signal afterwards. Probe writes each step of its
 * life into a shared journal, so one string comparison proves both what happened and in which
 * order. Disposal and deletion are separate steps: dispose() takes effect at once, while the
 * memory stays until collectGarbage() runs or the owner on the stack goes out of scope.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/Object.h"
#include "base/Signal.h"
#include "base/Singleton.h"

namespace brakkon {
namespace {

struct Probe : Object {
    explicit Probe(std::string& journal) : log(journal) {}
    ~Probe() override { log += "deleted "; }
    void onDispose() override { log += "disposed "; }
    void hear(int value) { log += std::to_string(value) + " "; }
    void ping() { log += "ping "; }

    // Held by reference and written to by the destructor, so the string must outlive the probe.
    std::string& log;
    Signal<> clicked;
};

TEST(Object, EndsItselfInItsOwnCallbackAndIsDeletedBetweenEvents) {
    std::string log;
    auto probe = make<Probe>(log);
    const WeakRef<Probe> weak = probe;
    Probe* raw = probe.get();
    raw->clicked.connect(raw, [&] {
        // The probe ends itself while its own signal is still being sent, and its last strong
        // reference goes next. The call through raw still works because deletion waits for
        // collectGarbage().
        raw->dispose();
        disposeAndReset(probe);
        raw->ping();
    });

    raw->clicked.emit();
    EXPECT_EQ(log, "disposed ping ");
    // A weak reference counts as empty from disposal on, although the object has not been deleted
    // yet.
    EXPECT_FALSE(weak);

    Object::collectGarbage();
    EXPECT_EQ(log, "disposed ping deleted ");
    EXPECT_EQ(Object::liveCount(), 0u);
}

TEST(Object, AConstructorMayHandOutThis) {
    struct Eager : Object {
        explicit Eager(bool fails) {
            // Takes the count up to one and back to zero before make() holds the object. That must
            // not condemn it, and a constructor that throws afterwards must leave nothing for the
            // collector.
            Ref<Eager>{this}.reset();
            if (fails) throw std::runtime_error("late failure");
        }
    };
    auto kept = make<Eager>(false);
    EXPECT_THROW(make<Eager>(true), std::runtime_error);
    Object::collectGarbage();
    EXPECT_FALSE(kept->isDisposed());

    kept.reset();
    Object::collectGarbage();
    EXPECT_EQ(Object::liveCount(), 0u);
}

TEST(Signal, AMethodCountsOnceAndEndsWithItsOwner) {
    std::string log;
    Signal<int> signal;
    Probe probe(log);
    signal.connect(&probe, &Probe::hear);
    signal.connect(&probe, &Probe::hear);
    signal.connectOnce(&probe, &Probe::ping);
    signal.emit(1);
    signal.emit(2);
    signal.disconnect(&probe, &Probe::hear);
    signal.emit(3);
    signal.connect(&probe, &Probe::hear);
    probe.dispose();
    // A disposed owner can't be connected again, so the last emit reaches nobody.
    signal.connect(&probe, &Probe::ping);
    signal.emit(4);

    EXPECT_EQ(log, "1 ping 2 disposed ");
    EXPECT_FALSE(signal.hasListeners());
}

// A listener cancelled during a send is skipped even if its turn has not come, and one added
// during a send waits for the next.
TEST(Signal, ListenersMayChangeWhileItIsSent) {
    std::string log;
    Owner owner;
    Handle second;
    {
        Signal<> signal;
        signal.connectOnce(&owner, [&] {
            second.cancel();
            signal.connect(&owner, [&] { log += "added "; });
            log += "first ";
        });
        second = signal.connect(&owner, [&] { log += "second "; });
        signal.emit();
        EXPECT_EQ(log, "first ");
        signal.emit();
    }
    EXPECT_EQ(log, "first added ");
    EXPECT_FALSE(second.isActive());
}

// The list changes once, at c. A plain walk goes on to the appended mark, existing() stops at the
// items it began with, and reversed() still meets the one inserted in front.
TEST(StableList, WalksSurviveChanges) {
    const auto walk = [](auto range) {
        StableList<char> list;
        for (const char c : std::string("abcde")) list.append(c);
        std::string seen;
        for (const char c : range(list)) {
            seen += c;
            if (c != 'c') continue;
            for (const char gone : std::string("bcd")) list.remove(gone);
            list.insert(0, '<');
            list.append('>');
        }
        return seen;
    };
    // The explicit reference return matters: without it the lambda would return a copy, and the
    // changes would not touch the list being walked.
    EXPECT_EQ(walk([](auto& list) -> auto& { return list; }), "abce>");
    EXPECT_EQ(walk([](auto& list) { return list.existing(); }), "abce");
    EXPECT_EQ(walk([](auto& list) { return list.reversed(); }), "edca<");
}

class Store : public Singleton<Store> {
public:
    Ref<Probe> held;

private:
    friend Singleton;
    Store() = default;
};

TEST(Singleton, IsDestroyedWithWhatItHoldsAndMadeAnew) {
    std::string log;
    Store::getInstance().held = make<Probe>(log);
    destroySingletons();
    // No collectGarbage() is called here, so destroySingletons() itself must see to the deletion.
    EXPECT_EQ(log, "disposed deleted ");
    EXPECT_FALSE(Store::getInstance().held);
}

}  // namespace
}  // namespace brakkon
