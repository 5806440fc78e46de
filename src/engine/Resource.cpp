#include "engine/Resource.h"

#include "engine/Diagnostics.h"
#include "engine/URLs.h"
#include "platform/Platform.h"

namespace brakkon {

Resource::Resource(std::string_view kind, const std::string& url, Source source)
    : kind_(kind), url_(url), source_(source) {}

void Resource::start() {
    platform().loadFile(source_ == Source::Package ? url_ : URLs::SDCARD() + url_,
                        {this, &Resource::onLoaded});
}

void Resource::onLoaded(const std::optional<Bytes>& file) {
    if (!file || !read(*file)) Diagnostics::getInstance().missing.emit(kind_, url_, "");
    isFinished_ = true;
    complete.emit();
}

}  // namespace brakkon
