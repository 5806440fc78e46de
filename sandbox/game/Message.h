// The body of a frame, an opcode and its little-endian fields: building one, and reading one.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "base/Bytes.h"
#include "sandbox/game/Opcode.h"

namespace brakkon::sandbox {

class Message {
public:
    explicit Message(int opcode) { i16(opcode); }
    explicit Message(Opcode opcode) : Message(static_cast<int>(opcode)) {}

    // A number keeps its low bits.
    Message& i8(std::int64_t number) { return append(number, 1); }
    Message& i16(std::int64_t number) { return append(number, 2); }
    Message& i32(std::int64_t number) { return append(number, 4); }
    // Converted to CP949, and cut after the last character that fits.
    Message& text(std::string_view utf8);
    Message& raw(ByteView bytes);

    const Bytes& body() const { return body_; }

private:
    Message& append(std::int64_t number, int width);

    Bytes body_;
};

// Sends to a member. A message to one who is not connected is lost.
using Post = std::function<void(int wid, const Message&)>;

struct BadFrame : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws BadFrame at the end of the bytes.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    int i8() { return static_cast<std::int8_t>(take(1)); }
    int i16() { return static_cast<std::int16_t>(take(2)); }
    int i32() { return static_cast<std::int32_t>(take(4)); }

    ByteView rest() const { return rest_; }

private:
    std::uint32_t take(std::size_t width);

    ByteView rest_;
};

}  // namespace brakkon::sandbox
