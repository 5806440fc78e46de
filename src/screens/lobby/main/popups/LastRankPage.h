// Last week's final standings: the league on the left and the friends on the right. It asks for them when it
// is made, even if it has yet to wait for its turn.
#pragma once

#include "screens/lobby/common/PinnedLayer.h"

namespace brakkon {

class LastRankPage final : public PinnedLayer {
public:
    LastRankPage();

    Signal<> CLOSEPAGE;

private:
    void onRanks();
    void close();
};

}  // namespace brakkon
