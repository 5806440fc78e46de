#include "platform/Stage.h"

namespace brakkon {

void Stage::press(Point at) {
    pointer_ = at;
    pointerDown.emit(at);
}

void Stage::move(Point to) {
    pointer_ = to;
    pointerMove.emit(to);
}

void Stage::release(Point at) {
    pointer_ = at;
    pointerUp.emit(at);
}

}  // namespace brakkon
