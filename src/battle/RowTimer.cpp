#include "battle/RowTimer.h"

#include "base/Numbers.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

namespace brakkon {

void RowTimer::await(std::size_t row) {
    stop();
    if (row >= delays_.size()) return;
    // In this order, so that the tick can stop the timer.
    const auto tick = [this, row] {
        await(row + 1);
        onTick_(row);
    };
    next_ = platform().loop().after(Millis(toInt32(delays_[row])), {this, tick});
}

}  // namespace brakkon
