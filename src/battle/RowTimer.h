// Paces a volley by a weapon's rows: each tick comes its row's delay after the one before.
#pragma once

#include <functional>
#include <vector>

#include "base/Owner.h"

namespace brakkon {

class RowTimer : public Owner {
public:
    using Tick = std::function<void(std::size_t row)>;

    // Ticks for the first `count` rows, which are a weapon's missile rows or its explosion rows.
    template <class Row>
    void start(const std::vector<Row>& rows, std::size_t count, Tick onTick) {
        delays_.clear();
        for (const Row& row : rows) {
            if (delays_.size() < count) delays_.push_back(row.delay);
        }
        onTick_ = std::move(onTick);
        await(0);
    }

    // Its holder calls this when it is disposed.
    void stop() { next_.cancel(); }

private:
    void await(std::size_t row);

    std::vector<double> delays_;
    Tick onTick_;
    Handle next_;
};

}  // namespace brakkon
