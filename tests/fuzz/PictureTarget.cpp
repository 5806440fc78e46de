// Pictures as they come from outside: in sprite files, as a friend's portrait and in a web page. All of them
// go through one decoder, which must refuse at once whatever it cannot draw.

#include "Target.h"
#include "platform/Bitmap.h"
#include "platform/PictureFile.h"
#include "platform/PictureReaders.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

class PictureTarget : public Target {
    std::vector<Bytes> seeds() const override {
        std::vector<Bytes> seeds{
            pngWithText({5, 4}, 0x80402010), jpegOf({9, 7}, 0x402010), jpegOf({9, 7}, 0x402010, true),
            gifOf({9, 7}, {gifPicture({1, 1}, {6, 5}, true, 3)}), pngOfPicture(patterned({9, 7}), true)};
        for (const auto& [what, picture] : spoiltPictures()) seeds.push_back(picture);
        return seeds;
    }

    void run(ByteView input) override {
        if (const std::optional<Bitmap> picture = Bitmap::decode(input)) picture->scaled({55, 55});
        // Shrunk as it is read, as a page draws a large picture.
        if (const std::optional<PictureFile> header = PictureFile::read(input)) {
            picture::readPicture(input, *header,
                                 {(header->size.width + 2) / 3, (header->size.height + 2) / 3}, {});
        }
    }
};

}  // namespace

std::unique_ptr<Target> pictureTarget() {
    return std::make_unique<PictureTarget>();
}

}  // namespace brakkon::test
