#include "engine/SpriteManager.h"

#include <algorithm>

#include "engine/ArrayUtil.h"
#include "engine/Debug.h"
#include "engine/Diagnostics.h"
#include "engine/SpriteElement.h"
#include "engine/SpriteLoader.h"

namespace brakkon {

SpriteManager::SpriteManager() {
    Debug::info("Start Sprite Manager");
}

void SpriteManager::push(const std::string& url, Source source) {
    const std::string key = ArrayUtil::getStem(url);
    if (!find(key)) addPending(key, make<SpriteLoader>(url, source));
}

void SpriteManager::direct(const std::string& url) {
    const std::string key = ArrayUtil::getStem(url);
    if (find(key)) return;
    const auto file = make<SpriteLoader>(url);
    add(key, file);
    file->start();
}

void SpriteManager::dispose(std::string_view name) {
    remove(ArrayUtil::getFileName(name));
}

void SpriteManager::disposeResource(const SpriteElement& element) {
    remove(element.type);
}

const MovieElement* SpriteManager::getMovieElement(SpriteElement& element, bool isCount) const {
    if (const SpriteLoader* file = loader(element.type)) return file->getMovie(element, isCount);
    if (!element.type.empty()) Diagnostics::getInstance().missing.emit("sprite", element.type, "");
    return nullptr;
}

std::vector<std::string> SpriteManager::getLabels(const SpriteElement& element) const {
    std::vector<std::string> labels;
    if (const SpriteLoader* file = loader(element.type)) {
        for (const auto& [name, movie] : file->movieLists()) labels.push_back(name);
    }
    return labels;
}

bool SpriteManager::canSendEvent(const std::string& key, const std::string& label,
                                 std::string_view event) const {
    const SpriteLoader* file = loader(key);
    if (!file) return false;
    if (!file->isFinished()) return true;
    const auto movie = file->movieLists().find(label);
    return movie != file->movieLists().end() &&
           std::ranges::any_of(movie->second.list,
                               [&](const MovieElement& frame) { return frame._event == event; });
}

SpriteLoader* SpriteManager::loader(const std::string& key) const {
    return static_cast<SpriteLoader*>(find(key));
}

void SpriteManager::logStart(std::size_t count) const {
    Debug::print("총" + std::to_string(count) + "개 로딩 시작");
}

void SpriteManager::logEnd(Millis duration) const {
    Debug::print("로딩끝:" + std::to_string(duration.count()));
}

}  // namespace brakkon
