/*
 * Reads the XML files of a folder into memory and maps asset paths to the recipes that make them.
 * Catalogues are copied unchanged; the other files are parsed as manifests and expanded into
 * elements, which become recipes. The library is built from all the manifests, so parsing has to
 * end before the first expansion. The results are then gathered in the order of the file names,
 * where a path declared twice is a fault.
 */
#include "pack/Sources.h"

#include <fmt/core.h>

#include "pack/Expander.h"
#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/PictureRecipe.h"
#include "pack/SoundRecipe.h"
#include "pack/SpriteRecipe.h"
#include "pack/Words.h"

namespace brakkon::pack {
namespace {

// Decides which texts are copied, and also bars manifests from declaring paths there, so a recipe
// cannot replace a catalogue.
constexpr std::string_view kCatalogues = "assets/data/";

// A catalogue is packaged as it is.
class CopyRecipe : public Recipe {
public:
    explicit CopyRecipe(std::string text) : text_(std::move(text)) {}

    std::string fingerprint() const override { return text_; }
    std::string bytes() const override { return text_; }

private:
    std::string text_;
};

struct Declaration {
    std::string path;
    Location where;
    std::shared_ptr<const Recipe> recipe;
};

std::shared_ptr<const Recipe> readRecipe(const Element& element, const Palette& palette) {
    if (element.tag == "sprite") return std::make_shared<SpriteRecipe>(element, palette);
    if (element.tag == "sound") return std::make_shared<SoundRecipe>(element);
    if (element.tag == "terrain" || element.tag == "picture")
        return std::make_shared<PictureRecipe>(element, palette);
    element.fail(fmt::format("<{}> is not a sprite, a terrain, a picture, a sound or a piece", element.tag));
}

// Comparing with the normal form refuses detours such as "assets/a/../b.png" and "assets//b.png",
// which would let one file go by two names. A path that ends in a slash has no file name and is
// refused too.
bool isAssetPath(const std::string& path) {
    const std::filesystem::path parsed(path);
    return (path.starts_with('/') || path.starts_with("assets/")) && !path.starts_with(kCatalogues) &&
           parsed.has_filename() && parsed.lexically_normal().string() == path;
}

std::vector<Declaration> declarationsOf(const Element& manifest, const Library& library) {
    std::vector<Declaration> declarations;
    for (const Element& element : expandManifest(manifest, library)) {
        // All paths of one element share this recipe.
        const auto recipe = readRecipe(element, library.palette());
        for (const std::string& path : split(element.require("path"))) {
            if (!isAssetPath(path))
                element.fail(fmt::format("'{}' is not a plain path below / or assets/", path));
            declarations.push_back({path, element.where, recipe});
        }
    }
    return declarations;
}

// Follows the calls up to the place where the outermost one stands. The reference leads into
// `where` or its chain of calls and is good only as long as they are.
const Location& outermost(const Location& where) {
    return where.call ? outermost(*where.call) : where;
}

}  // namespace

Sources::Sources(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("there is no folder " + folder.string());
    for (const std::string& name : listFiles(folder)) {
        // The map sorts by name, so neither the fingerprint nor the order of the manifests depends
        // on how the folder was listed.
        if (name.ends_with(".xml")) texts_["assets/" + name] = readFile(folder / name);
    }
}

std::string Sources::fingerprint() const {
    std::string digests;
    // The name goes in beside the digest, so renaming a file changes the fingerprint as well.
    for (const auto& [name, text] : texts_) digests += name + digest(text);
    return digests;
}

Assets Sources::assets() const {
    Assets assets;
    std::vector<Element> manifests;
    for (const auto& [name, text] : texts_) {
        if (name.starts_with(kCatalogues)) {
            assets[name] = std::make_shared<CopyRecipe>(text);
        } else {
            manifests.push_back(parseManifest(name, text));
        }
    }

    const Library library(manifests);
    std::vector<std::vector<Declaration>> declared(manifests.size());
    // Each index writes its own slot of `declared`, which has its full size beforehand, so the
    // calls do not touch each other's results.
    forEachIndex(manifests.size(),
                 [&](std::size_t i) { declared[i] = declarationsOf(manifests[i], library); });

    // The pointers refer to locations held through `declared`, which must not change while this
    // map is in use.
    std::map<std::string, const Location*> owners;
    for (const auto& declarations : declared) {
        for (const auto& [path, where, recipe] : declarations) {
            // emplace keeps the first owner. The fault is placed at the second declaration and
            // names the first; a path listed twice in one element ends here too.
            if (const auto [owner, added] = owners.emplace(path, &outermost(where)); !added) {
                throw ManifestError(where,
                                    fmt::format("{} is already made at {}", path, owner->second->text()));
            }
            assets[path] = recipe;
        }
    }
    return assets;
}

}  // namespace brakkon::pack
