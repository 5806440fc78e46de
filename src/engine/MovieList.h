// One label of a sprite file: its frames, and the rule by which an element steps through them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brakkon {

class SpriteElement;
struct TextureElement;

struct MovieElement {
    // The texture's place in the file.
    int _id = 0;
    // Mirrored within its own box.
    bool _isFlipX = false;
    bool _isFlipY = false;
    // From the drawing position to the picture's top left.
    int _x = 0;
    int _y = 0;
    // Rendered frames for which it is shown.
    int _delayNum = 0;
    std::optional<std::string> _event;
    const TextureElement* te = nullptr;
};

struct MovieList {
    void addClip(const MovieElement& frame) { list.push_back(frame); }
    // For the frame that was added last.
    void addEvent(std::string name) { list.back()._event = std::move(name); }

    // Steps the element, sends the frame's event on the last step that shows it, and answers the frame.
    // Without `isCount` the step takes no time.
    const MovieElement* getMovieElement(SpriteElement& element, bool isCount = true) const;

    std::vector<MovieElement> list;
};

}  // namespace brakkon
