// Pictures as they come from outside: in sprite files, as a friend's portrait and in a web page. All of them
// go through one decoder, which must refuse at once whatever it cannot draw.

#include "Target.h"
#include "platform/Bitmap.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

class PictureTarget : public Target {
    std::vector<Bytes> seeds() const override {
        std::vector<Bytes> seeds{pngWithText({5, 4}, 0x80402010), jpegOf({9, 7}, 0x402010),
                                 jpegOf({9, 7}, 0x402010, true)};
        for (const auto& [what, picture] : spoiltPictures()) seeds.push_back(picture);
        return seeds;
    }

    void run(ByteView input) override {
        if (const std::optional<Bitmap> picture = Bitmap::decode(input)) picture->scaled({55, 55});
    }
};

}  // namespace

std::unique_ptr<Target> pictureTarget() {
    return std::make_unique<PictureTarget>();
}

}  // namespace brakkon::test
