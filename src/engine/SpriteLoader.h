// One sprite file in memory: its textures and its labels. A file that is missing or malformed completes
// like any other and has no labels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/MovieList.h"
#include "engine/Resource.h"
#include "engine/TextureElement.h"

namespace brakkon {

using TextureList = std::vector<TextureElement>;

class SpriteLoader : public Resource {
public:
    explicit SpriteLoader(const std::string& url, Source source = Source::Storage);

    bool isComplete() const { return isComplete_; }
    const TextureList& textures() const { return textures_; }
    const std::map<std::string, MovieList>& movieLists() const { return movieLists_; }

    // Steps the element on its label. Null when there is no such label, or not yet.
    const MovieElement* getMovie(SpriteElement& element, bool isCount = true) const;

protected:
    bool read(const Bytes& bytes) override;
    // The frames stay until the loader is deleted: a frame event may free the file that is being drawn.
    void onDispose() override;

private:
    TextureList textures_;
    std::map<std::string, MovieList> movieLists_;
    bool isComplete_ = false;
};

}  // namespace brakkon
