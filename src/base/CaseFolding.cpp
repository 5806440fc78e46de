#include <algorithm>
#include <string_view>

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
    std::u32string_view to;
};

struct FoldDropped {
    char32_t first, last;
};

#include "base/CaseFolding.inc"

constexpr char32_t kDotlessI = 0x0131;
constexpr char32_t kDottedCapitalI = 0x0130;
constexpr char32_t kDotAbove = 0x0307;

bool isDropped(char32_t character) {
    const auto after = std::ranges::upper_bound(kFoldDropped, character, {}, &FoldDropped::first);
    return after != std::begin(kFoldDropped) && character <= std::prev(after)->last;
}

void appendFolded(std::string& text, char32_t character) {
    // Storage that compares names in capitals takes the dotless i for an I, and some take the dotted capital
    // for one as well; an i that is given a dot above stays an i.
    if (character == kDotlessI || character == kDottedCapitalI) character = U'i';
    if (character == kDotAbove && text.ends_with('i')) return;
    if (isDropped(character)) return;
    const auto expansion = std::ranges::lower_bound(kFoldExpansions, character, {}, &FoldExpansion::from);
    if (expansion != std::end(kFoldExpansions) && expansion->from == character) {
        for (const char32_t part : expansion->to) appendCharacter(text, part);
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

std::string foldName(std::string_view text) {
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
