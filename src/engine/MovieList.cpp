#include "engine/MovieList.h"

#include <iterator>

#include "engine/SpriteElement.h"

namespace brakkon {

const MovieElement* MovieList::getMovieElement(SpriteElement& element, bool isCount) const {
    if (list.empty()) return nullptr;

    const auto currentFrame = [&]() -> const MovieElement& {
        // Also catches a counter that is left over from a longer label.
        if (element.frameCount < 0 || element.frameCount >= std::ssize(list)) {
            element.frameCount = element.isStop ? static_cast<int>(list.size()) - 1 : 0;
        }
        return list[static_cast<std::size_t>(element.frameCount)];
    };

    if (isCount) ++element.delayCount;
    if (element.delayCount >= currentFrame()._delayNum) {
        ++element.frameCount;
        element.delayCount = 0;
    }
    const MovieElement& frame = currentFrame();
    if (frame._event && element.delayCount + 1 >= frame._delayNum) element.sendFrameEvent(*frame._event);
    return &frame;
}

}  // namespace brakkon
