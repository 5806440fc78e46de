// The pieces and the palette of all manifests together: any manifest may use what another defines.
#pragma once

#include <map>
#include <span>

#include "pack/Element.h"
#include "pack/Paint.h"

namespace brakkon::pack {

class Library {
public:
    // The manifests must outlive the library.
    explicit Library(std::span<const Element> manifests);

    const Element* findPiece(std::string_view id) const;
    const Palette& palette() const { return palette_; }

private:
    void addPiece(const Element& piece);
    void addColours(const Element& colours);

    std::map<std::string, const Element*, std::less<>> pieces_;
    Palette palette_;
};

}  // namespace brakkon::pack
