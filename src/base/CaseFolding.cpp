#include <algorithm>
#include <array>

#include "base/Text.h"

namespace brakkon {
namespace {

struct FoldRun {
    char32_t first, last;
    char32_t step;
    int delta;
};

struct FoldExpansion {
    char32_t from;
    std::array<char32_t, 3> to;
};

#include "base/CaseFolding.inc"

void appendFolded(std::string& text, char32_t character) {
    const auto expansion = std::ranges::lower_bound(kFoldExpansions, character, {}, &FoldExpansion::from);
    if (expansion != std::end(kFoldExpansions) && expansion->from == character) {
        for (const char32_t part : expansion->to) {
            if (part != 0) appendCharacter(text, part);
        }
        return;
    }
    // The last run that starts at or before the character.
    const auto after = std::ranges::upper_bound(kFoldRuns, character, {}, &FoldRun::first);
    if (after != std::begin(kFoldRuns)) {
        const FoldRun& run = *std::prev(after);
        if (character <= run.last && (character - run.first) % run.step == 0)
            character = static_cast<char32_t>(static_cast<int>(character) + run.delta);
    }
    appendCharacter(text, character);
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        if (const int length = wellFormedLength(text); length < 0) {
            folded.append(text.substr(0, -length));
            text.remove_prefix(-length);
        } else {
            appendFolded(folded, takeCharacter(text));
        }
    }
    return folded;
}

}  // namespace brakkon
