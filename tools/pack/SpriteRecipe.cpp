/*
 * Reads a sprite into labels of frames and writes them in a big-endian binary format. Each frame
 * read adds one drawing to drawings_ and refers to it by index, and labels with several names
 * share those indices. bytes() renders the drawings and writes the different pictures first, then
 * the labels, whose frames name a picture by its slot. A drawing's index and its picture's slot
 * are thus two numbers, and writeImages gives the step from one to the other.
 */
#include "pack/SpriteRecipe.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "pack/Svg.h"
#include "pack/Words.h"

namespace brakkon::pack {
namespace {

constexpr std::string_view kMagic = "Qorvanix";
constexpr int kMaxTextureSide = 2048;
constexpr int kMaxDelay = 100000;

// The bytes that tell one part of the file from the next. The two zeros stand side by side in the
// header, where their place tells them apart.
enum Kind { kFile = 0, kUncompressed = 0, kLabels = 1, kImages = 2, kEvent = 3, kFrame = 5 };

// Appends numbers with the highest byte first, whatever the byte order of the machine.
class BigEndianWriter {
public:
    // Widening to 64 bits keeps the sign, so the low bytes are the two's complement: -3 as 16 bits
    // becomes FF FD. Higher bytes are dropped, so a value has to fit its size.
    void s8(std::integral auto value) { put(static_cast<std::uint64_t>(value), 1); }
    void s16(std::integral auto value) { put(static_cast<std::uint64_t>(value), 2); }
    void s32(std::integral auto value) { put(static_cast<std::uint64_t>(value), 4); }
    void kind(Kind value) { s8(int{value}); }
    void raw(std::string_view data) { bytes_ += data; }

    void name(std::string_view text) {
        // The length counts bytes, not characters.
        s16(text.size());
        raw(text);
    }

    void block(std::string_view data) {
        // A block's length is written as the eight bytes of a double: a length of 3 becomes 40 08
        // and six zero bytes.
        put(std::bit_cast<std::uint64_t>(static_cast<double>(data.size())), 8);
        raw(data);
    }

    // Moves the bytes out, so this is the last call on a writer.
    std::string take() { return std::move(bytes_); }

private:
    // For size 2 the shifts are 8 and then 0.
    void put(std::uint64_t value, int size) {
        while (size-- > 0) bytes_ += static_cast<char>(value >> (8 * size));
    }

    std::string bytes_;
};

// Whether the element's children are all of `tag`, rather than a drawing. A mixture is a fault.
bool holds(const Element& parent, std::string_view tag) {
    // Without a single child of this tag the element counts as a drawing, even when it has no
    // children at all. Other tags are a fault only beside a matching one.
    if (std::ranges::find(parent.children, tag, &Element::tag) == parent.children.end()) return false;
    for (const Element& child : parent.children) {
        if (child.tag != tag) child.fail(fmt::format("<{}> cannot stand beside <{}>", child.tag, tag));
    }
    return true;
}

// Only what holds a drawing can be placed or timed.
void checkAttributes(const Element& element, std::string_view own, bool holdsDrawing) {
    for (const auto& [name, value] : element.attributes) {
        // `own` is the one attribute peculiar to this kind of element; frames have none and pass
        // an empty name.
        if (name == own || name == "size" || name == "box" || name == "origin") continue;
        if (holdsDrawing && (isPlacement(name) || name == "delay" || name == "event")) continue;
        element.fail(fmt::format("this <{}> takes no '{}'", element.tag, name));
    }
}

// Writes each different picture once, and returns the slot that every shot has got.
std::vector<std::size_t> writeImages(BigEndianWriter& out, std::vector<Strip::Shot>& shots) {
    std::vector<Picture*> textures;
    std::vector<std::size_t> slots;
    for (auto& shot : shots) {
        // The comparison ignores where a picture lies, so equal pictures at different places share
        // a slot; their offsets are written with the frames.
        const auto same =
            std::ranges::find_if(textures, [&](auto* other) { return shot.picture.looksLike(*other); });
        // For a new picture this is the current size of `textures`, the very slot that the next
        // line fills. It must be taken before push_back, which may invalidate the iterator.
        // Pictures A, B, A get the slots 0, 1, 0.
        slots.push_back(static_cast<std::size_t>(same - textures.begin()));
        if (same == textures.end()) textures.push_back(&shot.picture);
    }
    out.kind(kImages);
    out.s16(textures.size());
    for (Picture* texture : textures) out.block(texture->png());
    return slots;
}

}  // namespace

SpriteRecipe::SpriteRecipe(const Element& sprite, const Palette& palette) : where_(sprite.where) {
    const Framing framing = Framing().refinedBy(sprite);
    // A sprite without labels is itself the one label, and its children are either frames or a
    // single drawing.
    if (!holds(sprite, "label")) {
        checkAttributes(sprite, "path", !holds(sprite, "frame"));
        addLabel("DEFAULT", sprite, framing, palette);
        return;
    }
    checkAttributes(sprite, "path", false);
    for (const Element& label : sprite.children) {
        checkAttributes(label, "name", !holds(label, "frame"));
        addLabel(label.require("name"), label, framing.refinedBy(label), palette);
    }
}

void SpriteRecipe::addLabel(const std::string& names, const Element& label, const Framing& framing,
                            const Palette& palette) {
    std::vector<Frame> frames;
    if (holds(label, "frame")) {
        for (const Element& frame : label.children) {
            checkAttributes(frame, {}, true);
            frames.push_back(readFrame(frame, framing.refinedBy(frame), palette));
        }
    } else {
        // Without frames the label's own children are the drawing of its only frame.
        frames.push_back(readFrame(label, framing, palette));
    }
    for (const std::string& name : split(names)) {
        // labels_ grows within this loop, so a name given twice in one list is caught as well.
        if (std::ranges::count(labels_, name, &Label::name))
            label.fail(fmt::format("label '{}' exists already", name));
        labels_.push_back({name, frames});
    }
}

SpriteRecipe::Frame SpriteRecipe::readFrame(const Element& frame, const Framing& framing,
                                            const Palette& palette) {
    drawings_.emplace_back(frame, framing, palette);
    // An index stays valid while drawings_ grows, where a pointer would not.
    return {drawings_.size() - 1, static_cast<int>(frame.number("delay", 1, 0, kMaxDelay)),
            frame.value("event")};
}

std::string SpriteRecipe::fingerprint() const {
    std::string text;
    for (const Drawing& drawing : drawings_) text += drawing.fingerprint();
    for (const Label& label : labels_) {
        text += label.name + ':';
        for (const Frame& frame : label.frames)
            text += fmt::format("{} {} {};", frame.drawing, frame.delay, frame.event);
    }
    return text;
}

std::vector<Strip::Shot> SpriteRecipe::renderDrawings() const {
    std::vector<Strip::Shot> shots;
    for (const Drawing& drawing : drawings_) {
        Picture picture = drawing.render();
        const Box box = picture.box();
        // The size is checked after rendering, because a picture without a given box is trimmed to
        // what was drawn.
        if (std::max(box.width, box.height) > kMaxTextureSide) {
            throw ManifestError(where_, fmt::format("a frame is larger than {} pixels", kMaxTextureSide));
        }
        // The offset runs from the origin to the picture's corner: a box at x 10 with the origin
        // at 16 gives -6. `box` has to be a copy, since the picture is moved away here.
        shots.push_back(
            {std::move(picture), box.x - drawing.framing().originX, box.y - drawing.framing().originY, {}});
    }
    return shots;
}

std::string SpriteRecipe::bytes() const {
    BigEndianWriter out;
    out.raw(kMagic);
    out.kind(kFile);
    out.kind(kUncompressed);  // PNG data does not shrink any further.
    auto shots = renderDrawings();
    const auto slots = writeImages(out, shots);

    out.kind(kLabels);
    out.s16(labels_.size());
    for (const Label& label : labels_) {
        const auto events =
            std::ranges::count_if(label.frames, [](const Frame& frame) { return !frame.event.empty(); });
        out.name(label.name);
        // Events are entries of their own, so the count covers both: 3 frames of which one has an
        // event make 4.
        out.s16(std::ssize(label.frames) + events);
        for (const Frame& frame : label.frames) {
            out.kind(kFrame);
            out.s16(slots[frame.drawing]);
            out.s16(0);  // Neither mirror flag.
            // The offsets come from the frame's own drawing, not from the slot, whose picture may
            // have been drawn elsewhere.
            out.s32(shots[frame.drawing].x);
            out.s32(shots[frame.drawing].y);
            out.s32(frame.delay);
            // An event directly follows the frame that it belongs to.
            if (frame.event.empty()) continue;
            out.kind(kEvent);
            out.name(frame.event);
        }
    }
    return out.take();
}

std::vector<Strip> SpriteRecipe::preview() const {
    const auto shots = renderDrawings();
    std::vector<Strip> strips;
    for (const Label& label : labels_) {
        Strip& strip = strips.emplace_back(Strip{label.name, {}});
        for (const Frame& frame : label.frames) {
            // The shot is copied, because several frames may use the same drawing with different
            // notes.
            strip.shots.push_back(shots[frame.drawing]);
            strip.shots.back().note = frame.event;
        }
    }
    return strips;
}

}  // namespace brakkon::pack
