/*
 * Holds a bitmap that is set directly or loaded from a web address or a path. A web answer goes
 * through onFetched() to the decoder, a file is decoded as soon as it is read, and both ways end
 * in finishLoad(). load_ holds the step under way, so a new load() cancels the old one at either
 * stage.
 */
#include "platform/views/Picture.h"

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"

namespace brakkon {

Picture::Picture(Bitmap bitmap) {
    setBitmap(std::move(bitmap));
    setTouchable(true);
}

void Picture::setBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    setSize(bitmap_.size());
}

void Picture::load(const std::string& source) {
    load_.cancel();
    source_ = source;
    if (isWebAddress(source)) {
        load_ = platform().http().send({.url = source}, {this, &Picture::onFetched});
    } else {
        // The game's own files, which it knows to be small.
        const auto onRead = [this](const std::optional<Bytes>& file) {
            finishLoad(file ? Bitmap::decode(*file) : std::nullopt);
        };
        load_ = platform().loadFile(source, {this, onRead});
    }
}

void Picture::onFetched(const HttpResponse& answer) {
    // Only the header is read here; the pixels are decoded away from the frames.
    const std::optional<Size> size = answer.ok ? PictureDecoder::sizeOf(answer.body) : std::nullopt;
    if (!size) return finishLoad(std::nullopt);
    const auto onDecoded = [this](PictureDecoder::Pictures& pictures) {
        finishLoad(pictures.empty() ? std::nullopt : std::optional(std::move(pictures.front())));
    };
    // The body is copied into shared ownership, so the decoding does not depend on `answer`.
    load_ = platform().pictures().decode({std::make_shared<const Bytes>(answer.body), *size, {*size}},
                                         {this, onDecoded});
}

// The bitmap and the size change before the signal, so a listener can already lay out by the new
// size.
void Picture::finishLoad(std::optional<Bitmap> bitmap) {
    const bool isLoaded = bitmap.has_value();
    if (bitmap) setBitmap(std::move(*bitmap));
    loaded.emit(isLoaded);
}

}  // namespace brakkon
