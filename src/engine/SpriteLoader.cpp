#include "engine/SpriteLoader.h"

#include <cstdint>

#include "engine/Diagnostics.h"
#include "engine/SpriteElement.h"
#include "engine/SpriteFile.h"

namespace brakkon {
namespace {

// As much as 32 textures of the largest size. A small file can ask for far more.
constexpr std::int64_t kMostTexels = std::int64_t{32} * 2048 * 2048;

std::optional<TextureList> upload(const std::vector<SpriteFile::StoredTexture>& stored) {
    TextureList textures;
    std::int64_t texels = 0;
    for (const auto& [data, blockSize] : stored) {
        TextureElement& texture = textures.emplace_back();
        if (blockSize) {
            texture.setBlock(data, *blockSize);
        } else if (std::optional<Bitmap> picture = Bitmap::decode(data)) {
            texture.setImage(std::move(*picture));
        } else {
            return std::nullopt;
        }
        texels += std::int64_t{texture.rect.width} * texture.rect.height;
        if (texels > kMostTexels) return std::nullopt;
    }
    return textures;
}

}  // namespace

SpriteLoader::SpriteLoader(const std::string& url, Source source) : Resource("sprite", url, source) {}

bool SpriteLoader::read(const Bytes& bytes) {
    std::optional<SpriteFile> file = SpriteFile::parse(bytes);
    if (!file) return false;
    std::optional<TextureList> textures = upload(file->textures);
    if (!textures) return false;

    textures_ = std::move(*textures);
    movieLists_ = std::move(file->movieLists);
    for (auto& [name, movie] : movieLists_) {
        for (MovieElement& frame : movie.list) frame.te = &textures_[static_cast<std::size_t>(frame._id)];
    }
    isComplete_ = true;
    return true;
}

const MovieElement* SpriteLoader::getMovie(SpriteElement& element, bool isCount) const {
    const auto found = movieLists_.find(element.label);
    if (found != movieLists_.end()) return found->second.getMovieElement(element, isCount);
    if (isComplete_ && !element.label.empty())
        Diagnostics::getInstance().missing.emit("sprite", element.type, element.label);
    return nullptr;
}

void SpriteLoader::onDispose() {
    for (TextureElement& texture : textures_) texture.dispose();
    Resource::onDispose();
}

}  // namespace brakkon
