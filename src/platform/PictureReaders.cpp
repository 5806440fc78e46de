#include "platform/PictureReaders.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "platform/PictureFile.h"
#include "platform/Pixel.h"

namespace brakkon::picture {
namespace {

// How much of a file a decoder is handed at once: it is asked again, and may be stopped, after each.
constexpr std::size_t kSlice = 16 * 1024;
constexpr int kBytesPerPixel = 4;

std::uint8_t* bytesOf(Bitmap& bitmap, int y) {
    return reinterpret_cast<std::uint8_t*>(bitmap.row(y).data());
}

// The decoders give colours that are not premultiplied, in the byte order blue, green, red, alpha: on this
// machine's byte order, 0xAARRGGBB.
void premultiply(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (std::uint32_t& value : bitmap.row(y)) {
            const std::uint32_t alpha = pixel::alpha(value);
            if (alpha != 255) value = pixel::of(value, alpha);
        }
    }
}

// libpng's progressive reader is handed the file a slice at a time and gives each row as it is complete,
// and it is handed no more once the last row has come. Its reader of whole rows would go on to inflate all
// that follows the last row before it returned it.
struct PngReading {
    Bitmap& bitmap;
    const std::stop_token& stop;
    bool hasHeader = false;
    std::vector<PngPass> passes;
    // Of all passes; none is left once the last row has come.
    std::uint64_t rowsLeft = 0;

    bool isWhole() const { return hasHeader && rowsLeft == 0; }
};

void onPngInfo(png_structp png, png_infop info) {
    auto& reading = *static_cast<PngReading*>(png_get_progressive_ptr(png));
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(reading.bitmap.width()) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(reading.bitmap.height()))
        png_error(png, "not the size of its header");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    reading.passes = pngPasses(reading.bitmap.width(), reading.bitmap.height(), isInterlaced);
    for (const PngPass& pass : reading.passes) {
        if (!pass.isEmpty()) reading.rowsLeft += pass.rows;
    }
    reading.hasHeader = true;
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(reading.bitmap.width()) * kBytesPerPixel)
        png_error(png, "not four bytes a pixel");
}

// An interlaced picture is given every row in each of its passes: those of the pass with its pixels, and,
// in the first passes, the rows below them again with the same pixels, to be drawn blocky until the later
// passes come. Only the pass's own rows count towards the end.
void onPngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    auto& reading = *static_cast<PngReading*>(png_get_progressive_ptr(png));
    if (reading.stop.stop_requested()) png_error(png, "stopped");
    // The others are rows that this pass leaves as they are.
    if (!row || y >= static_cast<png_uint_32>(reading.bitmap.height()) || reading.rowsLeft == 0 || pass < 0 ||
        static_cast<std::size_t>(pass) >= reading.passes.size())
        return;
    png_progressive_combine_row(png, bytesOf(reading.bitmap, static_cast<int>(y)), row);
    if (reading.passes[static_cast<std::size_t>(pass)].takes(y)) --reading.rowsLeft;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

constexpr std::size_t kPngSignature = 8;
constexpr std::size_t kChunkFrame = 12;
// 256 colours of three bytes; a transparency chunk has one byte for each.
constexpr std::uint32_t kMostPaletteBytes = 3 * 256;

enum class ChunkUse { Read, PassOver, Refuse };

// Only the chunks that make the pixels reach the library. The others only describe a picture (text, a
// colour profile, an editor's own data) and are passed over unread: libpng would keep each of them whole
// before it looked at it, copying it again with every slice that came. A palette or transparency longer
// than any is passed over as libpng passes it over.
ChunkUse useOf(std::string_view type, std::uint32_t length) {
    if (type == "IHDR" || type == "IDAT" || type == "IEND") return ChunkUse::Read;
    if (type == "PLTE" || type == "tRNS")
        return length <= kMostPaletteBytes ? ChunkUse::Read : ChunkUse::PassOver;
    // A capital first letter marks a chunk that a decoder must understand to draw the picture.
    return std::isupper(static_cast<unsigned char>(type[0])) ? ChunkUse::Refuse : ChunkUse::PassOver;
}

std::uint32_t chunkLength(ByteView file, std::size_t at) {
    return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 |
           std::uint32_t{file[at + 2]} << 8 | file[at + 3];
}

// Only plain data lives here, since an error jumps back out of the library to the test of setjmp.
bool readPngRows(png_structp png, png_infop info, ByteView file, PngReading& reading) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_progressive_read_fn(png, &reading, onPngInfo, onPngRow, nullptr);
    const auto feed = [&](std::size_t at, std::size_t length) {
        png_process_data(png, info, const_cast<png_bytep>(file.data() + at), length);
    };
    feed(0, kPngSignature);
    // Chunk by chunk until its last row. The walk of the file has found each inside it, up to the end chunk.
    for (std::size_t at = kPngSignature; at + kChunkFrame <= file.size() && !reading.isWhole();) {
        const std::uint32_t length = chunkLength(file, at);
        const std::size_t end = at + kChunkFrame + length;
        if (end > file.size()) return false;
        const std::string_view type = asText(file.subspan(at + 4, 4));
        const ChunkUse use = useOf(type, length);
        if (use == ChunkUse::Refuse) return false;
        for (std::size_t from = at; use == ChunkUse::Read && from < end && !reading.isWhole();
             from += kSlice) {
            if (reading.stop.stop_requested()) return false;
            feed(from, std::min(kSlice, end - from));
        }
        if (type == "IEND") break;
        at = end;
    }
    return reading.isWhole();
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->jump, 1);
}

// Damaged data is read as well as it can be, and said nothing of.
void onJpegMessage(j_common_ptr /*decoder*/) {}

struct JpegSource {
    jpeg_source_mgr manager;
    ByteView file;
    std::size_t at;
    const std::stop_token* stop;
};

// libjpeg reports its progress once for each row of blocks that it reads and each scan, also inside
// jpeg_start_decompress, where a progressive file whose scans are all in hand is read whole without asking
// for more of it: a stop is seen there as well, and leaves as an error does.
struct JpegProgress {
    jpeg_progress_mgr manager;
    const std::stop_token* stop;
};

void onJpegProgress(j_common_ptr decoder) {
    const auto& progress = *reinterpret_cast<const JpegProgress*>(decoder->progress);
    if (progress.stop->stop_requested()) decoder->err->error_exit(decoder);
}

constexpr JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};

void startJpegSource(j_decompress_ptr /*decoder*/) {}
void endJpegSource(j_decompress_ptr /*decoder*/) {}

boolean fillJpegSource(j_decompress_ptr decoder) {
    auto& source = *reinterpret_cast<JpegSource*>(decoder->src);
    if (source.stop->stop_requested()) decoder->err->error_exit(reinterpret_cast<j_common_ptr>(decoder));
    if (source.at >= source.file.size()) {
        // Past the end, which the walk of the file has seen already: as if it ended there.
        source.manager.next_input_byte = kEndOfImage;
        source.manager.bytes_in_buffer = sizeof kEndOfImage;
        return TRUE;
    }
    const std::size_t slice = std::min(kSlice, source.file.size() - source.at);
    source.manager.next_input_byte = source.file.data() + source.at;
    source.manager.bytes_in_buffer = slice;
    source.at += slice;
    return TRUE;
}

void skipJpegSource(j_decompress_ptr decoder, long count) {
    jpeg_source_mgr& source = *decoder->src;
    while (count > static_cast<long>(source.bytes_in_buffer)) {
        count -= static_cast<long>(source.bytes_in_buffer);
        fillJpegSource(decoder);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<std::size_t>(std::max(count, 0L));
}

// Ink, as print shops store it: each channel inverted, 255 for none.
void inkToColour(Bitmap& bitmap, int y) {
    for (std::uint32_t& value : bitmap.row(y)) {
        const std::uint8_t* ink = reinterpret_cast<const std::uint8_t*>(&value);
        const auto channel = [&](int at) { return (std::uint32_t{ink[at]} * ink[3] + 127) / 255; };
        value = pixel::kOpaque | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
}

bool readJpegRows(jpeg_decompress_struct& decoder, JpegErrors& errors, JpegSource& source,
                  JpegProgress& progress, Bitmap& bitmap) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&decoder);
    progress.manager.progress_monitor = onJpegProgress;
    decoder.progress = &progress.manager;
    source.manager.init_source = startJpegSource;
    source.manager.fill_input_buffer = fillJpegSource;
    source.manager.skip_input_data = skipJpegSource;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = endJpegSource;
    decoder.src = &source.manager;
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width != static_cast<JDIMENSION>(bitmap.width()) ||
        decoder.image_height != static_cast<JDIMENSION>(bitmap.height()))
        return false;
    const bool isInk = decoder.num_components == 4;
    decoder.out_color_space = isInk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    if (decoder.output_width != decoder.image_width || decoder.output_components != kBytesPerPixel)
        return false;
    while (decoder.output_scanline < decoder.output_height) {
        if (source.stop->stop_requested()) return false;
        const int y = static_cast<int>(decoder.output_scanline);
        JSAMPROW row = bytesOf(bitmap, y);
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1) return false;
        if (isInk) inkToColour(bitmap, y);
    }
    return true;
}

}  // namespace

std::optional<Bitmap> readPng(ByteView file, Size size, const std::stop_token& stop) {
    std::optional<Bitmap> bitmap(size);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReading reading{*bitmap, stop};
    if (info && readPngRows(png, info, file, reading)) {
        premultiply(*bitmap);
    } else {
        bitmap.reset();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return bitmap;
}

std::optional<Bitmap> readJpeg(ByteView file, Size size, const std::stop_token& stop) {
    std::optional<Bitmap> bitmap(size);
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.output_message = onJpegMessage;
    JpegSource source{{}, file, 0, &stop};
    JpegProgress progress{{}, &stop};
    if (!readJpegRows(decoder, errors, source, progress, *bitmap)) bitmap.reset();
    // The rest of the file, past the last row, is never read.
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

}  // namespace brakkon::picture
