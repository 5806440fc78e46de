/*
 * Makes picture files in memory for tests: solid, noisy and patterned ones, JPEGs and PNGs in
 * chosen formats, and damaged ones. Sound files come from libjpeg, libpng or the bitmap's own
 * encoder, and small helpers walk PNG chunks and JPEG segments to find the bytes to change.
 * spoiltPictures() edits copies of such files, and recomputes a chunk's CRC where the claim in the
 * header, not the checksum, is to be what is wrong. Offsets are looked up before bytes are
 * inserted, since an insertion moves everything behind it.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/Pixel.h"
#include "support/SpriteBuilder.h"

namespace brakkon::test {
namespace {

constexpr std::size_t kPngSignature = 8;
// The JPEG markers below are the second byte of a pair that starts with 0xFF: a baseline frame, a
// sequential frame with arithmetic coding, and the start of a scan.
constexpr std::uint8_t kFrame = 0xC0;
constexpr std::uint8_t kArithmeticFrame = 0xC9;
constexpr std::uint8_t kScan = 0xDA;
// At four bytes a pixel, 8192 by 8192 comes to 256 MiB, and the side still fits the two bytes that
// a JPEG frame has for it.
constexpr int kBombSide = 8192;

std::uint32_t bigEndian(const Bytes& file, std::size_t at) {
    return std::uint32_t{file.at(at)} << 24 | std::uint32_t{file.at(at + 1)} << 16 |
           std::uint32_t{file.at(at + 2)} << 8 | file.at(at + 3);
}

// Writes the lowest `length` bytes of the value, highest first: 8192 (0x2000) in two bytes becomes
// 0x20, 0x00. The bytes must already exist, as at() throws past the end.
void putBigEndian(Bytes& file, std::size_t at, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i)
        file.at(at + static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>(value >> (8 * (length - 1 - i)));
}

// Builds a whole PNG chunk: length, type, data, CRC. The length counts the data alone, while the
// CRC covers type and data, so the chunk takes twelve bytes more than its data.
Bytes chunk(std::string_view type, std::string_view data) {
    Bytes out(4);
    putBigEndian(out, 0, static_cast<std::uint32_t>(data.size()), 4);
    const std::string typed = std::string(type) + std::string(data);
    out.insert(out.end(), typed.begin(), typed.end());
    out.resize(out.size() + 4);
    putBigEndian(out, out.size() - 4,
                 static_cast<std::uint32_t>(crc32(0, asBytes(typed).data(), typed.size())), 4);
    return out;
}

// Where the chunk of a type starts.
std::size_t chunkAt(const Bytes& png, std::string_view type) {
    // Each step passes the length, type and CRC fields (12 bytes) and the data: a header chunk at
    // 8 with 13 bytes of data leads to 33. A type that is not there ends the process, so callers
    // ask only for chunks they know to be present.
    for (std::size_t at = kPngSignature; at + 8 <= png.size(); at += 12 + bigEndian(png, at)) {
        if (asText(png).substr(at + 4, 4) == type) return at;
    }
    std::abort();
}

// To be called after a chunk's data has been edited. The length field is trusted to find the CRC,
// so it must still be right.
void fixChunkCheck(Bytes& png, std::size_t at) {
    const std::uint32_t length = bigEndian(png, at);
    putBigEndian(png, at + 8 + length, static_cast<std::uint32_t>(crc32(0, &png[at + 4], length + 4)), 4);
}

// The length field counts its own two bytes but not the marker's two, hence the 2 that callers add
// to reach the next segment.
std::size_t segmentLength(const Bytes& jpeg, std::size_t at) {
    return static_cast<std::size_t>(jpeg.at(at + 2) << 8 | jpeg.at(at + 3));
}

// Where the first segment with this marker starts, at its 0xFF.
std::size_t segmentAt(const Bytes& jpeg, std::uint8_t marker) {
    // Starts behind the two bytes of the start marker. The walk holds only as far as the first
    // scan, because the coded data behind a scan's header has no length to step over.
    for (std::size_t at = 2; at + 4 <= jpeg.size(); at += 2 + segmentLength(jpeg, at)) {
        if (jpeg[at + 1] == marker) return at;
    }
    std::abort();
}

// Where the marker after the coded data of the scan that starts at `scan` stands.
std::size_t endOfScan(const Bytes& jpeg, std::size_t scan) {
    // Behind the scan's header, the coded data is searched byte by byte. 0xFF followed by 0 is a
    // data byte, and 0xFF with 0xD0 to 0xD7 is a restart marker within the scan (0xD3 & 0xF8 is
    // 0xD0), so neither ends it.
    std::size_t at = scan + 2 + segmentLength(jpeg, scan);
    while (!(jpeg.at(at) == 0xFF && jpeg.at(at + 1) != 0 && (jpeg[at + 1] & 0xF8) != 0xD0)) ++at;
    return at;
}

Bytes cut(const Bytes& file, std::size_t size) {
    return {file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)};
}

Bytes bytesOf(std::string_view text) {
    const ByteView bytes = asBytes(text);
    return {bytes.begin(), bytes.end()};
}

Bytes withByte(Bytes file, std::size_t at, std::uint8_t value) {
    file.at(at) = value;
    return file;
}

// The components must fit the colour space: one for grey, three for RGB, four for CMYK.
struct JpegSettings {
    int components;
    J_COLOR_SPACE space;
    int quality;
    bool isProgressive;
    bool hasRestarts;
};

// A JPEG as libjpeg writes it; `write` gives it its segments and rows once it has started.
Bytes encodedJpeg(Size size, const JpegSettings& settings,
                  const std::function<void(jpeg_compress_struct&)>& write) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before the encoder is created, since creation itself
    // may report errors. libjpeg's standard one exits the process on a fatal error, so no failure
    // comes back to the caller.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = static_cast<JDIMENSION>(size.width);
    encoder.image_height = static_cast<JDIMENSION>(size.height);
    encoder.input_components = settings.components;
    encoder.in_color_space = settings.space;
    // The defaults depend on the input colour space and overwrite earlier settings, so the space
    // is set before this call and quality, progression and restarts after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, settings.quality, TRUE);
    if (settings.isProgressive) jpeg_simple_progression(&encoder);
    // An interval of 1 puts a restart marker between every two coded units, the densest that the
    // format allows.
    if (settings.hasRestarts) encoder.restart_interval = 1;
    jpeg_start_compress(&encoder, TRUE);
    // The callback must write its marker segments before its first row, and then exactly as many
    // rows as the height, or finishing fails.
    write(encoder);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The buffer and its length are final only once compression has finished. libjpeg allocated
    // the buffer with malloc, so it is copied and then freed here.
    Bytes file(buffer, buffer + length);
    std::free(buffer);
    return file;
}

// libpng's writer, writing into `file`.
png_structp pngWriterInto(Bytes& file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The writer keeps the address of `file`, so that object must stay in place until writing
    // ends; its contents may move as it grows. Flushing has nothing to do, as the bytes are
    // already in `file`.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t length) {
            auto& out = *static_cast<Bytes*>(png_get_io_ptr(writer));
            out.insert(out.end(), data, data + length);
        },
        [](png_structp) {});
    return png;
}

}  // namespace

std::string solidPng(Size size, std::uint32_t argb) {
    return std::string(asText(solidBitmap(size, argb).encodePng()));
}

const std::string& largeRedPng() {
    // Encoded on the first call and kept, so that later callers share one string.
    static const std::string file = solidPng({2048, 2048}, 0xFFFF0000);
    return file;
}

const std::string& largeRedPngOfSpoiltData() {
    static const std::string file = [] {
        Bytes png = bytesOf(largeRedPng());
        const std::size_t data = chunkAt(png, "IDAT");
        // Eight bytes of length and type come before the data, so this flips the lowest bit of the
        // byte in the middle of it. The stored CRC stays as it was and no longer matches.
        png.at(data + 8 + bigEndian(png, data) / 2) ^= 0x01;
        return std::string(asText(png));
    }();
    return file;
}

std::string solidPngOfLength(Size size, std::uint32_t argb, std::size_t length) {
    // `length` must be at least the plain file's size plus 20, or the unsigned subtraction wraps.
    // For a file of 100 bytes and a length of 200, room is 80, and the chunk of 12 + 8 + 80 bytes
    // fills the gap.
    Bytes png = bytesOf(solidPng(size, argb));
    // A comment chunk before the end: twelve bytes of its own and eight of its keyword.
    const std::size_t room = length - png.size() - 20;
    const Bytes comment = chunk("tEXt", std::string("Comment") + '\0' + std::string(room, ' '));
    // The end chunk has to stay the last one, so the comment goes in front of it.
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(chunkAt(png, "IEND")), comment.begin(),
               comment.end());
    return std::string(asText(png));
}

Bitmap noise(Size size) {
    Bitmap picture(size);
    std::uint32_t state = 1;
    for (int y = 0; y < size.height; ++y) {
        for (std::uint32_t& pixel : picture.row(y)) {
            // A generator modulo 2^32 with a fixed start, so every run gives the same picture. Its
            // low 24 bits, which are the colour, pass through all 2^24 values before they repeat,
            // so no colour occurs twice in a picture of up to 16,777,216 pixels.
            state = state * 1664525 + 1013904223;
            pixel = state | 0xFF000000;
        }
    }
    return picture;
}

std::string noisyPng(Size size) {
    return std::string(asText(noise(size).encodePng()));
}

Bitmap patterned(Size size) {
    Bitmap picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Spreads 0 to 255 over the width: five columns get 0, 63, 127, 191 and 255. The lower
            // limit of 1 keeps a picture one pixel wide or high from dividing by zero.
            const auto red = static_cast<std::uint32_t>(x * 255 / std::max(size.width - 1, 1));
            const auto green = static_cast<std::uint32_t>(y * 255 / std::max(size.height - 1, 1));
            const auto blue =
                static_cast<std::uint32_t>((x + y) * 255 / std::max(size.width + size.height - 2, 1));
            picture.row(y)[static_cast<std::size_t>(x)] = 0xFF000000 | red << 16 | green << 8 | blue;
        }
    }
    return picture;
}

Bytes jpegOfPicture(const Bitmap& picture, bool isProgressive, int quality) {
    return encodedJpeg(
        picture.size(), {3, JCS_RGB, quality, isProgressive, false}, [&](jpeg_compress_struct& encoder) {
            std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width()) * 3);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const std::uint32_t value = picture.row(y)[static_cast<std::size_t>(x)];
                    // Shifts of 16, 8 and 0 bring red, green and blue to the low byte, which is
                    // all that the cast keeps. Alpha is dropped, and the colour is written as it
                    // is stored.
                    for (int channel = 0; channel < 3; ++channel)
                        row[static_cast<std::size_t>(x * 3 + channel)] = JSAMPLE(value >> (16 - 8 * channel));
                }
                JSAMPROW rows[] = {row.data()};
                jpeg_write_scanlines(&encoder, rows, 1);
            }
        });
}

Bytes pngOfPicture(const Bitmap& picture, bool isInterlaced) {
    Bytes file;
    png_structp png = pngWriterInto(file);
    png_infop info = png_create_info_struct(png);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Gives 7 for Adam7 and 1 otherwise. Every pass must be handed all the full rows, from which
    // libpng picks the pixels that belong to that pass.
    const int passes = png_set_interlace_handling(png);
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width()) * 4);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const std::uint32_t value = picture.row(y)[static_cast<std::size_t>(x)];
                const std::uint32_t alpha = pixel::alpha(value);
                for (int channel = 0; channel < 3; ++channel) {
                    const std::uint32_t premultiplied = value >> (16 - 8 * channel) & 0xFF;
                    // Undoes the premultiplication, rounding to the nearest: a stored 64 under
                    // alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to
                    // recover and would divide by zero, and the cap holds colours greater than
                    // their alpha to a byte.
                    row[static_cast<std::size_t>(x * 4 + channel)] = static_cast<png_byte>(
                        alpha == 0 ? 0 : std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
                }
                row[static_cast<std::size_t>(x * 4 + 3)] = static_cast<png_byte>(alpha);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Compares the stored pixels, so a translucent colour has to be given premultiplied.
int countOf(const Bitmap& picture, std::uint32_t argb) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        count += static_cast<int>(std::ranges::count(picture.row(y), argb));
    return count;
}

Bytes pngWithText(Size size, std::uint32_t argb) {
    Bytes png = solidBitmap(size, argb).encodePng();
    const Bytes text = chunk("tEXt", std::string("Comment") + '\0' + std::string(60, 'x'));
    // The header chunk must come first and takes 12 bytes plus 13 of data, so the text goes in at
    // 8 + 25 = 33.
    const std::size_t afterHeader = chunkAt(png, "IHDR") + 12 + 13;
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(afterHeader), text.begin(), text.end());
    return png;
}

Bytes jpegOf(Size size, std::uint32_t rgb, bool isProgressive, JpegColours colours, bool hasRestarts) {
    const std::vector<JSAMPLE> channels = [&]() -> std::vector<JSAMPLE> {
        const auto red = JSAMPLE(rgb >> 16);
        const auto green = JSAMPLE(rgb >> 8);
        const auto blue = JSAMPLE(rgb);
        switch (colours) {
            case JpegColours::Grey:
                // Green alone stands for the brightness: 0x3366CC becomes grey 0x66.
                return {green};
            case JpegColours::Ink:
                // For 0x3366CC the red byte 0x33 is stored as it is, which inverted means 0xCC of
                // cyan.
                return {red, green, blue, 0xFF};
            case JpegColours::Rgb:
                break;
        }
        return {red, green, blue};
    }();
    const J_COLOR_SPACE space = colours == JpegColours::Grey  ? JCS_GRAYSCALE
                                : colours == JpegColours::Ink ? JCS_CMYK
                                                              : JCS_RGB;
    // The component count is taken from the samples, so it cannot differ from the length of a
    // pixel in the rows below.
    const JpegSettings settings{static_cast<int>(channels.size()), space, 90, isProgressive, hasRestarts};
    return encodedJpeg(size, settings, [&](jpeg_compress_struct& encoder) {
        // The two zero bytes are added one by one because a literal would end at the first. With
        // them the segment is 4 + 2 + 200 = 206 bytes, the length passed below.
        const std::string camera = std::string("Exif") + '\0' + '\0' + std::string(200, 'e');
        jpeg_write_marker(&encoder, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(camera.data()), 206);
        jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>(std::string(300, 'c').data()),
                          300);
        std::vector<JSAMPLE> row;
        for (int x = 0; x < size.width; ++x) row.insert(row.end(), channels.begin(), channels.end());
        for (int y = 0; y < size.height; ++y) {
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&encoder, rows, 1);
        }
    });
}

Bytes pngOf(Size size, PngFormat format) {
    Bytes file;
    png_structp png = pngWriterInto(file);
    png_infop info = png_create_info_struct(png);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height),
                 format.bitDepth, format.colourType,
                 format.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const png_color colour{0x33, 0x66, 0xCC};
    const png_byte opacity = 0x80;
    if (format.colourType == PNG_COLOR_TYPE_PALETTE) {
        // The palette has a single entry, and the transparency table gives that entry its alpha.
        // Every pixel is then index 0.
        png_set_PLTE(png, info, &colour, 1);
        png_set_tRNS(png, info, &opacity, 1, nullptr);
    }
    // A colour profile and a compressed comment, which the game has no use for.
    png_set_gAMA(png, info, 0.5);
    png_text comment{};
    comment.compression = PNG_TEXT_COMPRESSION_zTXt;
    comment.key = const_cast<char*>("Comment");
    std::string text(5000, 'x');
    comment.text = text.data();
    png_set_text(png, info, &comment, 1);
    png_write_info(png, info);
    if (format.editorData > 0) {
        const Bytes layers(format.editorData, 0x5A);
        // The lower-case first letter marks the chunk as one that a decoder may skip. Written
        // after the header information and before any row, it lands in front of the image data.
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("edIt"), layers.data(), layers.size());
    }
    // Each flush makes the compressor put out what it holds, which costs some compression.
    if (format.flushesEveryRow) png_set_flush(png, 1);

    // One pixel's samples, each as many bytes as the depth takes, or packed below 8 bits.
    std::vector<int> samples;
    switch (format.colourType) {
        case PNG_COLOR_TYPE_GRAY:
            // Below 8 bits the sample has all its bits set, which is white: 3 at depth 2, 15 at
            // depth 4.
            samples = {format.bitDepth < 8 ? (1 << format.bitDepth) - 1 : 0x99};
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            samples = {0x99, 0x80};
            break;
        case PNG_COLOR_TYPE_RGB:
            samples = {0x33, 0x66, 0xCC};
            break;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            samples = {0x33, 0x66, 0xCC, 0x80};
            break;
        default:
            samples = {0};
    }
    Bytes row;
    if (format.bitDepth < 8) {
        // Rounded up to whole bytes: five pixels of 2 bits are 10 bits and take 2 bytes.
        row.assign(static_cast<std::size_t>((size.width * format.bitDepth + 7) / 8), 0);
        for (int x = 0; x < size.width; ++x) {
            const int bit = x * format.bitDepth;
            // Pixels are packed from the highest bit down. At depth 2 the second pixel starts at
            // bit 2 and is shifted by 8 - 2 - 2 = 4, so five white pixels give 0xFF, 0xC0.
            row[static_cast<std::size_t>(bit / 8)] |=
                static_cast<std::uint8_t>(samples[0] << (8 - format.bitDepth - bit % 8));
        }
    } else {
        for (int x = 0; x < size.width; ++x) {
            for (const int sample : samples) {
                row.push_back(static_cast<std::uint8_t>(sample));
                // Repeating the byte scales it exactly: 0x3333 is the same share of 65535 as 0x33
                // is of 255, so the colour matches the one at depth 8.
                if (format.bitDepth == 16) row.push_back(static_cast<std::uint8_t>(sample));
            }
        }
    }
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height; ++y) png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Signature, lengths and CRCs are all made to be right, so whatever a decoder objects to lies in
// the stream or in how it fits the size.
Bytes pngOfStream(Size size, ByteView stream) {
    Bytes png = bytesOf("\x89PNG\r\n\x1A\n");
    Bytes header(13);
    putBigEndian(header, 0, static_cast<std::uint32_t>(size.width), 4);
    putBigEndian(header, 4, static_cast<std::uint32_t>(size.height), 4);
    // Eight bits a sample and colour type 6, which is RGB with alpha. The three bytes left at zero
    // mean deflate, the standard filters and no interlacing.
    header[8] = 8;
    header[9] = 6;
    for (const Bytes& part :
         {chunk("IHDR", asText(header)), chunk("IDAT", asText(stream)), chunk("IEND", "")})
        png.insert(png.end(), part.begin(), part.end());
    return png;
}

// Repeats the colours that pngOf() writes, so the two must change together. The default covers RGB
// with alpha and the palette, which carry the same colour and opacity.
std::uint32_t pixelOf(PngFormat format) {
    switch (format.colourType) {
        case PNG_COLOR_TYPE_GRAY:
            return format.bitDepth < 8 ? 0xFFFFFFFF : 0xFF999999;
        case PNG_COLOR_TYPE_RGB:
            return 0xFF3366CC;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return pixel::of(0x999999, 0x80);
        default:
            return pixel::of(0x3366CC, 0x80);
    }
}

std::vector<SpoiltPicture> spoiltPictures() {
    const Bytes png = pngWithText({40, 30}, 0xFF3366CC);
    // These offsets hold for every copy of `png` until something is inserted into it in front of
    // them.
    const std::size_t text = chunkAt(png, "tEXt");
    const std::size_t data = chunkAt(png, "IDAT");
    const std::size_t end = chunkAt(png, "IEND");
    Bytes longText = png;
    // The length now claims 65536 bytes where the chunk has 68.
    putBigEndian(longText, text, 0x10000, 4);
    Bytes pngBomb = png;
    // Width and height stand at 16 and 20: behind the 8 bytes of signature and the header chunk's
    // 8 bytes of length and type. The CRC is then made to match, so that the size is what a
    // decoder has to refuse.
    putBigEndian(pngBomb, 16, kBombSide, 4);
    putBigEndian(pngBomb, 20, kBombSide, 4);
    fixChunkCheck(pngBomb, chunkAt(pngBomb, "IHDR"));
    // Twice the rows that its data holds: few enough for the data to look as if it could fill them.
    Bytes pngTaller = png;
    putBigEndian(pngTaller, 20, 60, 4);
    fixChunkCheck(pngTaller, chunkAt(pngTaller, "IHDR"));
    Bytes pngRowShort = png;
    // One row more than the 30 that the data was made from.
    putBigEndian(pngRowShort, 20, 31, 4);
    fixChunkCheck(pngRowShort, chunkAt(pngRowShort, "IHDR"));
    Bytes pngBadHeader = png;
    // The first byte of the header's CRC. The header's fields themselves stay valid.
    const std::size_t headerCheck = chunkAt(png, "IHDR") + 8 + 13;
    pngBadHeader.at(headerCheck) ^= 0xFF;
    // A chunk that a decoder must understand to draw the picture, and that none does.
    Bytes pngUnknownPart = png;
    // An upper-case first letter is what makes a PNG chunk critical. chunk() gives it a matching
    // CRC, so its type alone makes it unreadable.
    const Bytes unknownPart = chunk("PRTz", std::string(2 << 20, 'p'));
    pngUnknownPart.insert(pngUnknownPart.begin() + static_cast<std::ptrdiff_t>(data), unknownPart.begin(),
                          unknownPart.end());
    // A palette far longer than the 256 colours that a palette holds, and nothing else to draw with.
    Bytes pngLongPalette = pngOf({40, 30}, {PNG_COLOR_TYPE_PALETTE, 8});
    const std::size_t palette = chunkAt(pngLongPalette, "PLTE");
    // 3 MiB is 1,048,576 entries of three bytes, so the length is still a multiple of three, as a
    // palette's must be.
    const Bytes longPalette = chunk("PLTE", std::string(3 << 20, '\x33'));
    // Takes out the old palette chunk whole: 12 bytes plus 3 for its only entry.
    pngLongPalette.erase(pngLongPalette.begin() + static_cast<std::ptrdiff_t>(palette),
                         pngLongPalette.begin() +
                             static_cast<std::ptrdiff_t>(palette + 12 + bigEndian(pngLongPalette, palette)));
    pngLongPalette.insert(pngLongPalette.begin() + static_cast<std::ptrdiff_t>(palette), longPalette.begin(),
                          longPalette.end());

    const Bytes jpeg = jpegOf({40, 30}, 0x3366CC);
    const std::size_t scan = segmentAt(jpeg, kScan);
    // The frame claims the size, and the scan keeps only a few of its coded bytes.
    Bytes jpegBomb = cut(jpeg, scan + 2 + segmentLength(jpeg, scan) + 4);
    // An end marker closes the shortened file, so it is not simply cut off.
    jpegBomb.insert(jpegBomb.end(), {0xFF, 0xD9});
    const std::size_t frame = segmentAt(jpegBomb, kFrame);
    // Marker, length and precision take 5 bytes, and then come the height and the width, two bytes
    // each. JPEG segments have no checksum to mend.
    putBigEndian(jpegBomb, frame + 5, kBombSide, 2);
    putBigEndian(jpegBomb, frame + 7, kBombSide, 2);

    // Its second pass, over again until the decoder would go over the whole picture a thousand times.
    Bytes passes = jpegOf({64, 64}, 0x3366CC, true);
    // The marker behind the first scan may belong to a table, so segments are stepped over until
    // the next scan starts.
    std::size_t second = endOfScan(passes, segmentAt(passes, kScan));
    while (passes.at(second + 1) != kScan) second += 2 + segmentLength(passes, second);
    const auto passEnd = static_cast<std::ptrdiff_t>(endOfScan(passes, second));
    // Taken as a copy because a vector must not be given a range of itself to insert. It holds the
    // scan's header and data, without the tables in front of it, which stay in force for the
    // repeats.
    const Bytes pass(passes.begin() + static_cast<std::ptrdiff_t>(second), passes.begin() + passEnd);
    for (int i = 0; i < 1000; ++i) passes.insert(passes.begin() + passEnd, pass.begin(), pass.end());

    // One row of one pixel, and then eight megabytes of zeros in the same stream.
    Bytes rows(5 + (8 << 20), 0);
    Bytes deflated(compressBound(rows.size()));
    // Goes in as the room in the buffer and comes back as the length used, to which the stream is
    // cut below.
    uLongf deflatedLength = deflated.size();
    compress2(deflated.data(), &deflatedLength, rows.data(), rows.size(), Z_BEST_COMPRESSION);
    const Bytes pngPastItsRows = pngOfStream({1, 1}, ByteView(deflated).first(deflatedLength));

    // Its one unit of blocks, and then far more coded data than any could need.
    const Bytes small = jpegOf({8, 8}, 0x3366CC);
    Bytes jpegPastItsBlocks = small;
    const auto smallScanEnd = static_cast<std::ptrdiff_t>(endOfScan(small, segmentAt(small, kScan)));
    // The filler goes in front of the marker that ends the scan. It contains no 0xFF, so it reads
    // as coded data throughout and never as a marker.
    jpegPastItsBlocks.insert(jpegPastItsBlocks.begin() + smallScanEnd, 64 * 1024, 0x55);

    // The cuts count from the start of a chunk or segment. Text plus 20 keeps 12 of the 68 data
    // bytes, after 8 of length and type. Two bytes off the end leave the end chunk half of its
    // CRC. Scan plus 20 keeps the 14 bytes of a three-component scan header and 6 coded bytes. The
    // arithmetic case changes the frame's marker alone, so the data behind it is still Huffman
    // coded.
    return {{"png cut inside a text chunk", cut(png, text + 20)},
            {"png cut inside its image data", cut(png, data + 8 + bigEndian(png, data) / 2)},
            {"png cut inside its end chunk", cut(png, png.size() - 2)},
            {"png without its end chunk", cut(png, end)},
            {"png chunk that runs past the end", longText},
            {"png that claims 8192 by 8192", pngBomb},
            {"png that claims twice the rows that its data holds", pngTaller},
            {"png whose data ends a row short of its header", pngRowShort},
            {"png whose header fails its check", pngBadHeader},
            {"png with a chunk of 2 MB that no decoder understands", pngUnknownPart},
            {"png of a palette whose palette chunk holds 3 MB", pngLongPalette},
            {"png of one pixel whose data inflates to eight megabytes", pngPastItsRows},
            {"a gateway's error page in place of a picture",
             bytesOf("<html><body>502 Bad Gateway</body></html>")},
            {"jpeg cut inside its scan", cut(jpeg, scan + 20)},
            {"jpeg without its end marker", cut(jpeg, jpeg.size() - 2)},
            {"jpeg header that claims 8192 by 8192", jpegBomb},
            {"jpeg of 8 by 8 whose scan holds 64 KB", jpegPastItsBlocks},
            {"jpeg coded arithmetically", withByte(jpeg, segmentAt(jpeg, kFrame) + 1, kArithmeticFrame)},
            {"progressive jpeg of a thousand passes", passes}};
}

}  // namespace brakkon::test
