// Unfolds a manifest: pieces are called, loops are run and expressions are replaced by their values, until
// only plain sprites, SVG and sounds are left.
#pragma once

#include <vector>

#include "pack/Element.h"
#include "pack/Library.h"

namespace brakkon::pack {

std::vector<Element> expandManifest(const Element& manifest, const Library& library);

}  // namespace brakkon::pack
