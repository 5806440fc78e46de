#include "platform/PictureFile.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace brakkon {
namespace {

constexpr std::uint32_t kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// A PNG chunk: its length, type and check take 12 bytes besides its data, and no length is above 2^31 - 1.
constexpr std::size_t kChunkFrame = 12;
constexpr std::uint32_t kMaxChunkLength = 0x7FFF'FFFF;
// Deflate writes 258 bytes with two bits at best.
constexpr std::uint64_t kMostInflatedPerByte = 1032;
// And it stores data that does not compress with 5 bytes more for each 65,535, or codes it in a little more
// than it takes: no encoder needs twice the inflated size, and a little more for the smallest pictures.
constexpr std::uint64_t kMostDeflatedPerInflated = 2;
constexpr std::uint64_t kDeflateOverhead = 1024;
// An encoder that sends each row as soon as it has it flushes the stream there, which ends the row's block
// and adds an empty one: 10 bytes at most besides the row's own, which in a narrow picture are more than it.
constexpr std::uint64_t kFlushPerRow = 16;
constexpr std::uint8_t kAdam7 = 1;

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStuffedZero = 0x00;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kBaseline = 0xC0;
constexpr std::uint8_t kProgressive = 0xC2;
// Every scan of a progressive JPEG is a pass over the whole picture; real ones have about ten.
constexpr int kMaxScans = 100;
constexpr std::uint64_t kBlockSide = 8;
constexpr int kMaxSampling = 4;
// A block's 64 coefficients take 27 bits each at most, with a 0 stuffed after every 0xFF, and a restart
// marker after it.
constexpr std::uint64_t kMostCodedPerBlock = 512;

// 0 beyond the end of the file.
std::uint32_t bigEndian(ByteView file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) return 0;
    std::uint32_t value = 0;
    for (const std::uint8_t byte : file.subspan(offset, length)) value = value << 8 | byte;
    return value;
}

bool isSensible(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::uint64_t divideUp(std::uint64_t value, std::uint64_t by) {
    return (value + by - 1) / by;
}

int pngChannels(std::uint8_t colourType) {
    switch (colourType) {
        case 0:  // grey
        case 3:  // palette
            return 1;
        case 4:  // grey and alpha
            return 2;
        case 2:  // colour
            return 3;
        case 6:  // colour and alpha
            return 4;
        default:
            return 0;
    }
}

// The most image data that an encoder writes for a picture: what it inflates to, in which every row of every
// pass starts with the byte of its filter, deflated as badly as any encoder does.
std::uint64_t mostDeflatedSize(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel,
                               bool isInterlaced) {
    std::uint64_t inflated = 0;
    std::uint64_t rows = 0;
    for (const PngPass& pass : pngPasses(width, height, isInterlaced)) {
        if (pass.isEmpty()) continue;
        inflated += pass.rows * (1 + divideUp(pass.columns * bitsPerPixel, 8));
        rows += pass.rows;
    }
    return kMostDeflatedPerInflated * inflated + kFlushPerRow * rows + kDeflateOverhead;
}

// The chunks must follow each other up to the end chunk, inside the file. Of the rest only the header and
// the amount of image data count, which must be enough for the rows and not more than they can need; the
// decoder checks what the chunks hold.
std::optional<PictureFile> readPng(ByteView file) {
    std::uint64_t rowBits = 0;
    std::uint32_t height = 0;
    std::uint64_t mostImageData = 0;
    std::uint64_t imageData = 0;
    for (std::size_t at = kPngSignature.size();;) {
        if (file.size() - at < kChunkFrame) return std::nullopt;
        const std::uint32_t length = bigEndian(file, at, 4);
        if (length > kMaxChunkLength || file.size() - at - kChunkFrame < length) return std::nullopt;
        const std::string_view type = asText(file.subspan(at + 4, 4));
        const ByteView data = file.subspan(at + 8, length);
        if ((type == "IHDR") != (at == kPngSignature.size())) return std::nullopt;
        if (type == "IHDR") {
            if (length != 13) return std::nullopt;
            const int channels = pngChannels(data[9]);
            if (channels == 0 || !isSensible(bigEndian(data, 0, 4), bigEndian(data, 4, 4)) ||
                data[12] > kAdam7)
                return std::nullopt;
            const std::uint64_t pixelBits = static_cast<std::uint64_t>(channels) * data[8];
            rowBits = bigEndian(data, 0, 4) * pixelBits;
            height = bigEndian(data, 4, 4);
            mostImageData = mostDeflatedSize(bigEndian(data, 0, 4), height, pixelBits, data[12] == kAdam7);
        } else if (type == "IDAT") {
            imageData += length;
        } else if (type == "IEND") {
            break;
        }
        at += kChunkFrame + length;
    }
    if (divideUp(rowBits, 8) * height > kMostInflatedPerByte * imageData || imageData > mostImageData)
        return std::nullopt;
    return PictureFile{PictureFile::Kind::Png,
                       {static_cast<int>(bigEndian(file, 16, 4)), static_cast<int>(height)}};
}

struct JpegFrame {
    Size size;
    // In all components together; each needs one bit at least in the scans.
    std::uint64_t blocks = 0;
    // With those that fill the last units of blocks of all components to their edges, which a scan of
    // several components codes too.
    std::uint64_t codedBlocks = 0;
};

// Only the Huffman-coded kinds that cameras and the web use: the others can fill any size with a few bytes.
std::optional<JpegFrame> readFrame(std::uint8_t marker, ByteView segment) {
    if (marker != kBaseline && marker != kBaseline + 1 && marker != kProgressive) return std::nullopt;
    const std::uint32_t height = bigEndian(segment, 1, 2);
    const std::uint32_t width = bigEndian(segment, 3, 2);
    const std::size_t count = bigEndian(segment, 5, 1);
    if (!isSensible(width, height) || count == 0 || segment.size() != 6 + 3 * count) return std::nullopt;

    int mostAcross = 1;
    int mostDown = 1;
    for (std::size_t component = 0; component < count; ++component) {
        const int sampling = segment[6 + 3 * component + 1];
        mostAcross = std::max(mostAcross, sampling >> 4);
        mostDown = std::max(mostDown, sampling & 0xF);
    }
    JpegFrame frame{{static_cast<int>(width), static_cast<int>(height)}};
    for (std::size_t component = 0; component < count; ++component) {
        const int across = segment[6 + 3 * component + 1] >> 4;
        const int down = segment[6 + 3 * component + 1] & 0xF;
        if (across < 1 || down < 1 || across > kMaxSampling || down > kMaxSampling) return std::nullopt;
        frame.blocks += divideUp(divideUp(std::uint64_t{width} * across, mostAcross), kBlockSide) *
                        divideUp(divideUp(std::uint64_t{height} * down, mostDown), kBlockSide);
        frame.codedBlocks += divideUp(width, kBlockSide * static_cast<std::uint64_t>(mostAcross)) *
                             static_cast<std::uint64_t>(across) *
                             divideUp(height, kBlockSide * static_cast<std::uint64_t>(mostDown)) *
                             static_cast<std::uint64_t>(down);
    }
    return frame;
}

bool isFrameStart(std::uint8_t marker) {
    const bool isOther = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
    return (marker & 0xF0) == 0xC0 && !isOther;
}

bool standsAlone(std::uint8_t marker) {
    const bool isRestart = marker >= 0xD0 && marker <= 0xD7;
    return isRestart || marker == 0x01;
}

// Where the coded data that starts at `at` ends: at the next marker, which must be inside the file.
std::optional<std::size_t> endOfScan(ByteView file, std::size_t at) {
    for (;;) {
        const void* found = std::memchr(file.data() + at, kMarker, file.size() - at);
        if (!found) return std::nullopt;
        at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - file.data());
        if (at + 1 >= file.size()) return std::nullopt;
        const std::uint8_t next = file[at + 1];
        if (next != kStuffedZero && !standsAlone(next)) return at;
        at += 2;
    }
}

// The segments must follow each other up to the end marker, inside the file, and the scans must hold enough
// coded data for the frame, and no more than they can need.
std::optional<PictureFile> readJpeg(ByteView file) {
    std::optional<JpegFrame> frame;
    std::uint64_t codedBytes = 0;
    int scans = 0;
    for (std::size_t at = kJpegSignature.size();;) {
        if (at >= file.size() || file[at] != kMarker) return std::nullopt;
        while (at < file.size() && file[at] == kMarker) ++at;
        if (at >= file.size()) return std::nullopt;
        const std::uint8_t marker = file[at++];
        if (marker == kEndOfImage) break;
        if (standsAlone(marker)) continue;
        const std::uint32_t length = bigEndian(file, at, 2);
        if (marker == kStuffedZero || length < 2 || file.size() - at < length) return std::nullopt;
        const ByteView segment = file.subspan(at + 2, length - 2);
        at += length;
        if (isFrameStart(marker)) {
            if (frame || !(frame = readFrame(marker, segment))) return std::nullopt;
        } else if (marker == kStartOfScan) {
            const std::optional<std::size_t> end = endOfScan(file, at);
            if (!frame || !end || ++scans > kMaxScans) return std::nullopt;
            codedBytes += *end - at;
            at = *end;
        }
    }
    if (!frame || scans == 0 || codedBytes * 8 < frame->blocks ||
        codedBytes > static_cast<std::uint64_t>(scans) * frame->codedBlocks * kMostCodedPerBlock)
        return std::nullopt;
    return PictureFile{PictureFile::Kind::Jpeg, frame->size};
}

}  // namespace

std::vector<PngPass> pngPasses(std::uint64_t width, std::uint64_t height, bool isInterlaced) {
    struct Step {
        std::uint64_t left, top, across, down;
    };
    static constexpr Step kWhole[] = {{0, 0, 1, 1}};
    static constexpr Step kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<PngPass> passes;
    for (const Step& step :
         isInterlaced ? std::span<const Step>(kInterlaced) : std::span<const Step>(kWhole)) {
        passes.push_back({width > step.left ? divideUp(width - step.left, step.across) : 0,
                          height > step.top ? divideUp(height - step.top, step.down) : 0, step.top,
                          step.down});
    }
    return passes;
}

std::optional<PictureFile> PictureFile::read(ByteView file) {
    if (asText(file).starts_with(kPngSignature)) return readPng(file);
    if (asText(file).starts_with(kJpegSignature)) return readJpeg(file);
    return std::nullopt;
}

}  // namespace brakkon
