// A missile that does not explode where it lands, but calls a volley of other missiles and ends with the last
// of them.
#pragma once

#include <functional>

#include "battle/RowTimer.h"
#include "battle/missiles/Missile.h"

namespace brakkon {

class LeadMissile : public Missile {
public:
    using Missile::Missile;

protected:
    using MakeChild = std::function<Ref<Missile>(std::size_t index)>;

    // Stops flying and stands upright under that label, going on from the same frame; an empty one hides it.
    void standAs(const std::string& newLabel);

    // Without any child, these two end the lead at once.
    void callAtOnce(std::size_t count, const MakeChild& makeChild);
    // A child for each row that the server has a record for, the rows' delays apart.
    template <class Row>
    void callByRows(const std::vector<Row>& rows, std::size_t records, MakeChild makeChild) {
        expect(std::min(rows.size(), records));
        timer.start(rows, awaited_, [this, makeChild](std::size_t row) { adopt(makeChild(row)); });
    }

    void onDispose() override;

    RowTimer timer;

private:
    void expect(std::size_t children);
    void adopt(const Ref<Missile>& child);
    void disposeHandler();

    std::size_t awaited_ = 0;
};

}  // namespace brakkon
