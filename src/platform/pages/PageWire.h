// The messages between the game and its page renderer, on the socket that joins them. Each is a frame: its
// length (four bytes, lowest first) and then its kind and fields; a number is four bytes, lowest first, and
// a text its length as a number and then its bytes. The painted band goes through the shared memory, not
// the socket.
//
// The renderer runs a stranger's page, so the game reads what it sends as it would read a peer's packet:
// every length is checked against what is left of the frame and against a longest of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace brakkon::pageWire {

enum class Kind : std::uint8_t {
    // The game to the renderer.
    // Address, view width and height, band height, the page's text as UTF-8.
    Page = 1,
    // Address, 1 when found and 0 when not, then its bytes.
    Arrived,
    // Slot, top of the band on the page.
    Paint,
    // A point on the page.
    Tap,

    // The renderer to the game.
    // Sheet or picture, address: what the page names, in its order.
    Want = 16,
    // Height of the page, its text: it has been laid out, anew or for the first time.
    Laid,
    // Slot, top of the band, height of the page.
    Painted,
    // The whole address of the link under a tap; empty for none.
    Link,
    // Why a part of the page is not shown, for the game's log.
    Note,
    // How many of the game's messages it has read: it has done all that they asked, and waits for more.
    Idle,
};

enum class Part : std::uint8_t { Sheet = 1, Picture };

// The longest frame that the game takes from the renderer: the page's text and a little more.
inline constexpr std::uint32_t kLongestFromRenderer = (1 << 20) + 1024;
// The longest frame that the renderer takes: a picture file and a little more.
inline constexpr std::uint32_t kLongestToRenderer = (20 << 20);
inline constexpr std::size_t kHeaderSize = 4;

// Builds one frame.
class Writer {
public:
    explicit Writer(Kind kind);

    Writer& number(std::uint32_t value);
    Writer& text(std::string_view value);
    // The length of a text whose `length` bytes are sent after the frame, as its last field: a long one is
    // then not copied into it.
    Writer& textBefore(std::size_t length);
    // The frame, its length filled in, with that of the text that follows it if any.
    std::string done();

private:
    std::string frame_;
    std::size_t following_ = 0;
};

// Reads the fields of one frame, after its length. Once a field does not fit, it and all that follow read as
// nothing and `isGood()` is false.
class Reader {
public:
    explicit Reader(std::string_view frame) : rest_(frame) {}

    std::optional<Kind> kind();
    std::uint32_t number();
    // At most `longest` bytes.
    std::string text(std::uint32_t longest);
    bool isGood() const { return isGood_; }
    bool isAtEnd() const { return isGood_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool isGood_ = true;
};

// The length that a frame's first four bytes give.
std::uint32_t lengthOf(std::string_view header);

}  // namespace brakkon::pageWire
