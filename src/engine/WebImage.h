// A picture from a web address, in practice a player's photo. It draws nothing until it has arrived and
// been decoded, and nothing for good when it cannot be fetched or its file does not hold what its header
// claims. Its mask clips vertically, whatever its type and owner.
#pragma once

#include <string>

#include "engine/IDisplayObject.h"
#include "engine/TextureElement.h"

namespace brakkon {

struct HttpResponse;

class WebImage : public IDisplayObject {
public:
    // A side of 0 is the picture's own.
    explicit WebImage(const std::string& url, int width = 0, int height = 0);

    void render(VexelView& view) override;

protected:
    void onDispose() override;

private:
    void onFetched(const HttpResponse& response);
    void renderClipped(VexelView& view, Point corner, const Rect& mask) const;

    Size requested_;
    TextureElement texture_;
};

}  // namespace brakkon
