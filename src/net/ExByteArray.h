// The buffer in which a request frame is built and a received body is read. Little-endian throughout:
//
//     FE FC FA | length | opcode | payload | FB FD FE
//
// The length counts opcode and payload, and only those two are enciphered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "net/PacketCommand.h"

namespace brakkon {

// What the server sent does not fit the message's layout.
struct PacketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ExByteArray {
public:
    static constexpr std::size_t kMarkerSize = 3;
    // The bytes ahead of the opcode.
    static constexpr std::size_t kHeaderSize = 5;

    // Bytes to read.
    explicit ExByteArray(ByteView bytes = {}) : bytes_(bytes.begin(), bytes.end()) {}
    // The beginning of a request frame.
    explicit ExByteArray(PacketCommand iHeader, bool isEncript = true);

    // These keep the value's low bits.
    ExByteArray& writeByte(int value) { return write(value, 1); }
    ExByteArray& writeShort(int value) { return write(value, 2); }
    ExByteArray& writeInt(int value) { return write(value, 4); }
    ExByteArray& writeBoolean(bool value) { return write(value, 1); }
    ExByteArray& writeText(std::string_view text);
    ExByteArray& writeBytes(ByteView bytes);
    // Finishes a request frame, once, after its last field.
    ExByteArray& flush();

    // These are signed, and throw PacketError past the end.
    int readByte() { return static_cast<std::int8_t>(read(1)); }
    int readShort() { return static_cast<std::int16_t>(read(2)); }
    int readInt() { return static_cast<std::int32_t>(read(4)); }
    bool readBoolean() { return read(1) != 0; }
    std::string readText();
    ByteView readBytes(std::size_t count);

    // On a wrong marker these go back to the position 0 and 3, respectively.
    bool checkStart();
    bool checkEnd();
    // Deciphers the whole buffer.
    void decode();
    // Drops what lies before the position.
    void discardRead();

    ByteView bytes() const { return bytes_; }
    std::size_t position() const { return position_; }
    void setPosition(std::size_t position);
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }

    // The key from the server's 20 bytes, and a new second half from 10. Any other count changes nothing.
    static void setKey(ExByteArray& data);
    static void changeKey(ExByteArray& data);
    static void clear();

private:
    ExByteArray& write(int value, int size);
    std::uint32_t read(std::size_t size);
    bool checkMarker(ByteView marker, std::size_t positionIfWrong);

    Bytes bytes_;
    std::size_t position_ = 0;
    bool isEncript_ = true;
};

// A count, a length or a size. Throws PacketError when it is negative.
int nonNegative(int value);

}  // namespace brakkon
