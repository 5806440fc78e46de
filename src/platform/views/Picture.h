// A smoothed picture that takes taps. Its size is that of its bitmap.
#pragma once

#include <optional>
#include <string>

#include "platform/views/View.h"

namespace brakkon {

struct HttpResponse;

class Picture : public View {
public:
    explicit Picture(Bitmap bitmap = {});

    void setBitmap(Bitmap bitmap);
    // An http or https address is fetched; anything else is a path, and a relative one names a packaged
    // file. So an address from outside must pass isWebAddress() first. Replaces a load that is under way.
    // A fetched picture is one from outside (Bitmap::kMostOutsidePixels), decoded away from the frames; the
    // view keeps its bitmap until the new one is ready.
    void load(const std::string& source);

    // What it was loaded from.
    std::string caption() const override { return source_; }

    // Always a later event; false when the picture could not be had, which leaves the view as it was.
    Signal<bool> loaded;

protected:
    Bitmap paint() override { return bitmap_; }

private:
    void onFetched(const HttpResponse& answer);
    void finishLoad(std::optional<Bitmap> bitmap);

    Bitmap bitmap_;
    std::string source_;
    Handle load_;
};

}  // namespace brakkon
