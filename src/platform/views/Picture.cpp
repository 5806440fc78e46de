#include "platform/views/Picture.h"

#include "base/Url.h"
#include "platform/Http.h"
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
        const auto onAnswer = [this](const HttpResponse& answer) {
            finishLoad(answer.ok ? answer.body : ByteView(), Bitmap::kMostOutsidePixels);
        };
        load_ = platform().http().send({.url = source}, {this, onAnswer});
    } else {
        const auto onRead = [this](const std::optional<Bytes>& file) {
            finishLoad(file ? *file : ByteView(), std::numeric_limits<std::int64_t>::max());
        };
        load_ = platform().loadFile(source, {this, onRead});
    }
}

void Picture::finishLoad(ByteView file, std::int64_t mostPixels) {
    auto bitmap = Bitmap::decode(file, mostPixels);
    if (bitmap) setBitmap(std::move(*bitmap));
    loaded.emit(bitmap.has_value());
}

}  // namespace brakkon
