#include "platform/PictureReaders.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <span>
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
// Where a PNG says whether it is interlaced: in its header, the chunk that comes first.
constexpr std::size_t kPngInterlaceAt = 28;

std::uint64_t divideUp(std::uint64_t value, std::uint64_t by) {
    return (value + by - 1) / by;
}

std::uint8_t* bytesOf(Bitmap& bitmap, int y) {
    return reinterpret_cast<std::uint8_t*>(bitmap.row(y).data());
}

// Shrinks a picture to a smaller size as its rows come, top to bottom: each pixel of the smaller one is the
// average of those of the larger that it covers, and no more than one row of the larger is ever held.
class RowReducer {
public:
    RowReducer(Size from, Bitmap& into)
        : from_(from),
          into_(into),
          columnOf_(static_cast<std::size_t>(from.width)),
          columnCounts_(static_cast<std::size_t>(into.width())),
          sums_(static_cast<std::size_t>(into.width()) * kBytesPerPixel) {
        for (int x = 0; x < from.width; ++x) {
            columnOf_[static_cast<std::size_t>(x)] =
                static_cast<int>(std::int64_t{x} * into.width() / from.width);
            ++columnCounts_[static_cast<std::size_t>(columnOf_[static_cast<std::size_t>(x)])];
        }
    }

    // Of premultiplied pixels, each row once, in order.
    void add(std::span<const std::uint32_t> row) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            std::uint64_t* sum = &sums_[static_cast<std::size_t>(columnOf_[x]) * kBytesPerPixel];
            for (int channel = 0; channel < kBytesPerPixel; ++channel)
                sum[channel] += row[x] >> (8 * channel) & 0xFF;
        }
        ++rows_;
        const int y = next_++;
        const int out = outRow(y);
        if (y + 1 == from_.height || outRow(y + 1) != out) flush(out);
    }

private:
    int outRow(int y) const { return static_cast<int>(std::int64_t{y} * into_.height() / from_.height); }

    void flush(int out) {
        const std::span<std::uint32_t> line = into_.row(out);
        for (std::size_t x = 0; x < line.size(); ++x) {
            const std::uint64_t count = columnCounts_[x] * rows_;
            std::uint64_t* sum = &sums_[x * kBytesPerPixel];
            std::uint32_t value = 0;
            for (int channel = 0; channel < kBytesPerPixel; ++channel) {
                value |= static_cast<std::uint32_t>((sum[channel] + count / 2) / count) << (8 * channel);
                sum[channel] = 0;
            }
            line[x] = value;
        }
        rows_ = 0;
    }

    Size from_;
    Bitmap& into_;
    std::vector<int> columnOf_;
    std::vector<std::uint64_t> columnCounts_;
    std::vector<std::uint64_t> sums_;
    std::uint64_t rows_ = 0;
    int next_ = 0;
};

std::uint8_t* bytesOf(std::vector<std::uint32_t>& row) {
    return reinterpret_cast<std::uint8_t*>(row.data());
}

void premultiply(std::span<std::uint32_t> row) {
    for (std::uint32_t& value : row) {
        const std::uint32_t alpha = pixel::alpha(value);
        if (alpha != 255) value = pixel::of(value, alpha);
    }
}

// The decoders give colours that are not premultiplied, in the byte order blue, green, red, alpha: on this
// machine's byte order, 0xAARRGGBB.
void premultiply(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) premultiply(bitmap.row(y));
}

// libpng's progressive reader is handed the file a slice at a time and gives each row as it is complete,
// and it is handed no more once the last row has come. Its reader of whole rows would go on to inflate all
// that follows the last row before it returned it.
struct PngReading {
    Size size;
    // At `size`, or smaller: then each row is read on its own and shrunk into it.
    Bitmap& bitmap;
    const std::stop_token& stop;
    std::optional<RowReducer> reducer;
    std::vector<std::uint32_t> row;
    bool hasHeader = false;
    std::vector<PngPass> passes;
    // Of all passes; none is left once the last row has come.
    std::uint64_t rowsLeft = 0;

    bool isWhole() const { return hasHeader && rowsLeft == 0; }
};

void onPngInfo(png_structp png, png_infop info) {
    auto& reading = *static_cast<PngReading*>(png_get_progressive_ptr(png));
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(reading.size.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(reading.size.height))
        png_error(png, "not the size of its header");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // The passes of an interlaced picture come back to each row, which must be held whole meanwhile.
    if (isInterlaced && reading.bitmap.size() != reading.size) png_error(png, "interlaced and shrunk");
    if (reading.bitmap.size() != reading.size) {
        reading.reducer.emplace(reading.size, reading.bitmap);
        reading.row.resize(static_cast<std::size_t>(reading.size.width));
    }
    reading.passes = pngPasses(reading.size.width, reading.size.height, isInterlaced);
    for (const PngPass& pass : reading.passes) {
        if (!pass.isEmpty()) reading.rowsLeft += pass.rows;
    }
    reading.hasHeader = true;
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(reading.size.width) * kBytesPerPixel)
        png_error(png, "not four bytes a pixel");
}

// An interlaced picture is given every row in each of its passes: those of the pass with its pixels, and,
// in the first passes, the rows below them again with the same pixels, to be drawn blocky until the later
// passes come. Only the pass's own rows count towards the end.
void onPngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    auto& reading = *static_cast<PngReading*>(png_get_progressive_ptr(png));
    if (reading.stop.stop_requested()) png_error(png, "stopped");
    // The others are rows that this pass leaves as they are.
    if (!row || y >= static_cast<png_uint_32>(reading.size.height) || reading.rowsLeft == 0 || pass < 0 ||
        static_cast<std::size_t>(pass) >= reading.passes.size())
        return;
    if (reading.reducer) {
        png_progressive_combine_row(png, bytesOf(reading.row), row);
        premultiply(reading.row);
        reading.reducer->add(reading.row);
    } else {
        png_progressive_combine_row(png, bytesOf(reading.bitmap, static_cast<int>(y)), row);
    }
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
void inkToColour(std::span<std::uint32_t> row) {
    for (std::uint32_t& value : row) {
        const std::uint8_t* ink = reinterpret_cast<const std::uint8_t*>(&value);
        const auto channel = [&](int at) { return (std::uint32_t{ink[at]} * ink[3] + 127) / 255; };
        value = pixel::kOpaque | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
}

// libjpeg decodes at an eighth of the size and at every eighth up to the whole, for less than the whole
// costs: at the smallest of them that is not smaller than the bitmap, which is then shrunk to it row by row.
bool readJpegRows(jpeg_decompress_struct& decoder, JpegErrors& errors, JpegSource& source,
                  JpegProgress& progress, Size size, Bitmap& bitmap) {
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
    if (decoder.image_width != static_cast<JDIMENSION>(size.width) ||
        decoder.image_height != static_cast<JDIMENSION>(size.height))
        return false;
    constexpr int kEighths = 8;
    const auto covers = [&](int eighths) {
        return divideUp(std::uint64_t{decoder.image_width} * eighths, kEighths) >=
                   std::uint64_t(bitmap.width()) &&
               divideUp(std::uint64_t{decoder.image_height} * eighths, kEighths) >=
                   std::uint64_t(bitmap.height());
    };
    int eighths = 1;
    while (eighths < kEighths && !covers(eighths)) ++eighths;
    decoder.scale_num = static_cast<unsigned int>(eighths);
    decoder.scale_denom = kEighths;
    const bool isInk = decoder.num_components == 4;
    decoder.out_color_space = isInk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    const Size decoded{static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)};
    if (decoded.width < bitmap.width() || decoded.height < bitmap.height() ||
        decoder.output_components != kBytesPerPixel)
        return false;
    std::optional<RowReducer> reducer;
    std::vector<std::uint32_t> line;
    if (decoded != bitmap.size()) {
        reducer.emplace(decoded, bitmap);
        line.resize(static_cast<std::size_t>(decoded.width));
    }
    while (decoder.output_scanline < decoder.output_height) {
        if (source.stop->stop_requested()) return false;
        const int y = static_cast<int>(decoder.output_scanline);
        JSAMPROW row = reducer ? bytesOf(line) : bytesOf(bitmap, y);
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1) return false;
        const std::span<std::uint32_t> pixels = reducer ? std::span<std::uint32_t>(line) : bitmap.row(y);
        if (isInk) inkToColour(pixels);
        if (reducer) reducer->add(pixels);
    }
    return true;
}

std::optional<Bitmap> readPng(ByteView file, Size size, Size at, const std::stop_token& stop) {
    std::optional<Bitmap> bitmap(at);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReading reading{size, *bitmap, stop};
    if (info && readPngRows(png, info, file, reading)) {
        if (!reading.reducer) premultiply(*bitmap);
    } else {
        bitmap.reset();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return bitmap;
}

std::optional<Bitmap> readJpeg(ByteView file, Size size, Size at, const std::stop_token& stop) {
    std::optional<Bitmap> bitmap(at);
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.output_message = onJpegMessage;
    JpegSource source{{}, file, 0, &stop};
    JpegProgress progress{{}, &stop};
    if (!readJpegRows(decoder, errors, source, progress, size, *bitmap)) bitmap.reset();
    // The rest of the file, past the last row, is never read.
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> readAtOwnSize(ByteView file, const PictureFile& header, const std::stop_token& stop) {
    return header.kind == PictureFile::Kind::Png ? readPng(file, header.size, header.size, stop)
                                                 : readJpeg(file, header.size, header.size, stop);
}

std::optional<Bitmap> readPicture(ByteView file, const PictureFile& header, Size at,
                                  const std::stop_token& stop) {
    if (at.width < 1 || at.height < 1 || at.width > header.size.width || at.height > header.size.height ||
        std::int64_t{at.width} * at.height > Bitmap::kMostOutsidePixels)
        return std::nullopt;
    if (header.kind == PictureFile::Kind::Jpeg) return readJpeg(file, header.size, at, stop);
    const bool isInterlaced = file.size() > kPngInterlaceAt && file[kPngInterlaceAt] != 0;
    if (!isInterlaced || at == header.size) return readPng(file, header.size, at, stop);
    // The passes of an interlaced one come back to every row, so it is read whole, and only when that fits.
    if (std::int64_t{header.size.width} * header.size.height > Bitmap::kMostOutsidePixels)
        return std::nullopt;
    std::optional<Bitmap> whole = readPng(file, header.size, header.size, stop);
    if (!whole || stop.stop_requested()) return std::nullopt;
    return whole->scaled(at);
}

}  // namespace brakkon::picture
