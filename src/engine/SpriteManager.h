// The registry of sprite files. A file's key is its name without folder and extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "engine/ResourceRegistry.h"

namespace brakkon {

class SpriteElement;
class SpriteLoader;
struct MovieElement;

class SpriteManager : public ResourceRegistry, public Singleton<SpriteManager> {
public:
    // Adds the file to the next batch, unless its key is taken.
    void push(const std::string& url, Source source = Source::Storage);
    // Loads a file of the storage folder at once, outside any batch and without a signal.
    void direct(const std::string& url);

    // By path or by key.
    void dispose(std::string_view name);
    void disposeResource(const SpriteElement& element);

    // Steps the element and answers its frame; null while it has none.
    const MovieElement* getMovieElement(SpriteElement& element, bool isCount = true) const;
    std::vector<std::string> getLabels(const SpriteElement& element) const;
    // Whether a wait for that event of that label can ever end. It can while the file is still loading.
    bool canSendEvent(const std::string& key, const std::string& label, std::string_view event) const;

private:
    friend Singleton;
    SpriteManager();

    SpriteLoader* loader(const std::string& key) const;
    void logStart(std::size_t count) const override;
    void logEnd(Millis duration) const override;
};

}  // namespace brakkon
