/*
 * Keeps tasks in a map sorted by due time and then by order of arrival, so the next one is at the
 * front.
 */
#include "sandbox/core/Scheduler.h"

#include <algorithm>

namespace brakkon::sandbox {

int Scheduler::secondsUntil(Millis instant) const {
    // 1 ms gives (1 + 999) / 1000 = 1, 1000 ms still gives 1, and 1001 ms gives 2.
    return static_cast<int>((std::max<Millis>(instant - now(), 0) + kSecond - 1) / kSecond);
}

Scheduler::Ticket Scheduler::after(Millis delay, Task task) {
    return tasks_.emplace(Ticket{now() + delay, ++count_}, std::move(task)).first->first;
}

bool Scheduler::runDue() {
    bool hasRun = false;
    // With no tasks left this is nullopt, which does not equal 0 and ends the loop.
    while (timeToNext() == 0) {
        // Taken out first: a task may end its own timer.
        tasks_.extract(tasks_.begin()).mapped()();
        hasRun = true;
    }
    return hasRun;
}

std::optional<Millis> Scheduler::timeToNext() const {
    if (tasks_.empty()) return std::nullopt;
    return std::max<Millis>(tasks_.begin()->first.first - now(), 0);
}

void Timer::start(Millis delay, Task task) {
    // Before the first start the ticket is {0, 0}, which cancels nothing because the scheduler
    // numbers from 1.
    stop();
    ticket_ = scheduler_.after(delay, std::move(task));
}

}  // namespace brakkon::sandbox
