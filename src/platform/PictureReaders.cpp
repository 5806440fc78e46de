#include "platform/PictureReaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gif_lib.h>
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

// Which of a smaller picture's columns (or rows) each of a larger one's falls in, and how many fall in each.
struct Cells {
    Cells(int from, int into) : of(static_cast<std::size_t>(from)), counts(static_cast<std::size_t>(into)) {
        for (int at = 0; at < from; ++at) {
            of[static_cast<std::size_t>(at)] = static_cast<int>(std::int64_t{at} * into / from);
            ++counts[static_cast<std::size_t>(of[static_cast<std::size_t>(at)])];
        }
    }

    std::uint64_t most() const { return counts.empty() ? 0 : *std::ranges::max_element(counts); }

    std::vector<int> of;
    std::vector<std::uint64_t> counts;
};

template <typename Sum>
void addPixel(Sum* sum, std::uint32_t value) {
    for (int channel = 0; channel < kBytesPerPixel; ++channel)
        sum[channel] = static_cast<Sum>(sum[channel] + (value >> (8 * channel) & 0xFF));
}

// The average of `count` pixels whose channels add up to the sums, rounded to the nearest.
template <typename Sum>
std::uint32_t averageOf(const Sum* sum, std::uint64_t count) {
    std::uint32_t value = 0;
    for (int channel = 0; channel < kBytesPerPixel; ++channel)
        value |= static_cast<std::uint32_t>((sum[channel] + count / 2) / count) << (8 * channel);
    return value;
}

// Shrinks a picture to a smaller size as its rows come, top to bottom: each pixel of the smaller one is the
// average of those of the larger that it covers, and no more than one row of the larger is ever held.
class RowReducer {
public:
    RowReducer(Size from, Bitmap& into)
        : from_(from),
          into_(into),
          columns_(from.width, into.width()),
          sums_(static_cast<std::size_t>(into.width()) * kBytesPerPixel) {}

    // Of premultiplied pixels, each row once, in order.
    void add(std::span<const std::uint32_t> row) {
        for (std::size_t x = 0; x < row.size(); ++x)
            addPixel(&sums_[static_cast<std::size_t>(columns_.of[x]) * kBytesPerPixel], row[x]);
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
            line[x] = averageOf(&sums_[x * kBytesPerPixel], columns_.counts[x] * rows_);
        }
        std::ranges::fill(sums_, 0);
        rows_ = 0;
    }

    Size from_;
    Bitmap& into_;
    Cells columns_;
    std::vector<std::uint64_t> sums_;
    std::uint64_t rows_ = 0;
    int next_ = 0;
};

// Shrinks a picture whose pixels come in any order, as the passes of an interlaced one bring them: each is
// added into the sums of the pixel of the smaller picture that covers it, and once all have come each of
// those is the average of what it covers, as RowReducer makes it. Its sums are kept for the whole of the
// smaller picture, each no wider than the most pixels that one covers need.
class CellReducer {
public:
    CellReducer(Size from, Bitmap& into)
        : into_(into), columns_(from.width, into.width()), rows_(from.height, into.height()) {
        const std::size_t count =
            static_cast<std::size_t>(into.width()) * static_cast<std::size_t>(into.height()) * kBytesPerPixel;
        const std::uint64_t most = columns_.most() * rows_.most() * 255;
        if (most <= std::numeric_limits<std::uint16_t>::max()) {
            sums_.emplace<std::vector<std::uint16_t>>(count);
        } else if (most <= std::numeric_limits<std::uint32_t>::max()) {
            sums_.emplace<std::vector<std::uint32_t>>(count);
        } else {
            sums_.emplace<std::vector<std::uint64_t>>(count);
        }
    }

    // Premultiplied pixels of row `y` of the larger picture, from its column `left` and every `across` after.
    void add(std::uint64_t y, std::uint64_t left, std::uint64_t across,
             std::span<const std::uint32_t> pixels) {
        std::visit(
            [&](auto& sums) {
                const std::size_t row =
                    static_cast<std::size_t>(rows_.of[y]) * static_cast<std::size_t>(into_.width());
                for (std::size_t x = 0; x < pixels.size(); ++x) {
                    const auto column = static_cast<std::size_t>(columns_.of[left + x * across]);
                    addPixel(&sums[(row + column) * kBytesPerPixel], pixels[x]);
                }
            },
            sums_);
    }

    // Once every pixel has been added: one that never was counts as transparent.
    void finish() {
        std::visit(
            [&](const auto& sums) {
                for (int y = 0; y < into_.height(); ++y) {
                    const std::span<std::uint32_t> line = into_.row(y);
                    const std::size_t row = static_cast<std::size_t>(y) * line.size();
                    for (std::size_t x = 0; x < line.size(); ++x) {
                        line[x] = averageOf(&sums[(row + x) * kBytesPerPixel],
                                            columns_.counts[x] * rows_.counts[static_cast<std::size_t>(y)]);
                    }
                }
            },
            sums_);
    }

private:
    Bitmap& into_;
    Cells columns_;
    Cells rows_;
    std::variant<std::vector<std::uint16_t>, std::vector<std::uint32_t>, std::vector<std::uint64_t>> sums_;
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
    // For an interlaced picture that is shrunk, made before it is read: its passes are read each on its own,
    // since combined they would come back to every row, and each pixel goes into the pixel that covers it.
    std::optional<CellReducer> cells;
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
    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const bool isShrunk = reading.bitmap.size() != reading.size;
    if (reading.cells.has_value() != (isInterlaced && isShrunk)) png_error(png, "not interlaced as expected");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    if (!reading.cells) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (isShrunk) reading.row.resize(static_cast<std::size_t>(reading.size.width));
    if (isShrunk && !reading.cells) reading.reducer.emplace(reading.size, reading.bitmap);
    reading.passes = pngPasses(reading.size.width, reading.size.height, isInterlaced);
    for (const PngPass& pass : reading.passes) {
        if (!pass.isEmpty()) reading.rowsLeft += pass.rows;
    }
    reading.hasHeader = true;
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(reading.size.width) * kBytesPerPixel)
        png_error(png, "not four bytes a pixel");
}

// A pass that is read on its own gives its own rows, numbered from its first, each of the pass's columns.
void addPassRow(PngReading& reading, png_bytep row, png_uint_32 y, const PngPass& pass) {
    if (y >= pass.rows) return;
    const std::span<std::uint32_t> line =
        std::span(reading.row).first(static_cast<std::size_t>(pass.columns));
    std::memcpy(line.data(), row, line.size_bytes());
    premultiply(line);
    reading.cells->add(pass.top + y * pass.down, pass.left, pass.across, line);
    --reading.rowsLeft;
}

// An interlaced picture whose passes are combined is given every row in each of its passes: those of the
// pass with its pixels, and, in the first passes, the rows below them again with the same pixels, to be
// drawn blocky until the later passes come. Only the pass's own rows count towards the end.
void onPngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    auto& reading = *static_cast<PngReading*>(png_get_progressive_ptr(png));
    if (reading.stop.stop_requested()) png_error(png, "stopped");
    // The others are rows that this pass leaves as they are.
    if (!row || y >= static_cast<png_uint_32>(reading.size.height) || reading.rowsLeft == 0 || pass < 0 ||
        static_cast<std::size_t>(pass) >= reading.passes.size())
        return;
    if (reading.cells) return addPassRow(reading, row, y, reading.passes[static_cast<std::size_t>(pass)]);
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

// What a JPEG that is decoded larger than its bitmap is shrunk with: it lives with the caller, since an error
// or a stop jumps out of libjpeg past the destructors of whatever readJpegRows would hold itself.
struct JpegShrinking {
    std::optional<RowReducer> reducer;
    std::vector<std::uint32_t> line;
};

// libjpeg decodes at an eighth of the size and at every eighth up to the whole, for less than the whole
// costs: at the smallest of them that is not smaller than the bitmap, which is then shrunk to it row by row.
// Only plain data lives here, as in readPngRows.
bool readJpegRows(jpeg_decompress_struct& decoder, JpegErrors& errors, JpegSource& source,
                  JpegProgress& progress, Size size, Bitmap& bitmap, JpegShrinking& shrinking) {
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
    std::optional<RowReducer>& reducer = shrinking.reducer;
    std::vector<std::uint32_t>& line = shrinking.line;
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
    PngReading reading{size, *bitmap, stop};
    const bool isInterlaced = file.size() > kPngInterlaceAt && file[kPngInterlaceAt] != 0;
    if (isInterlaced && at != size) reading.cells.emplace(size, *bitmap);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info && readPngRows(png, info, file, reading)) {
        if (reading.cells) reading.cells->finish();
        if (!reading.reducer && !reading.cells) premultiply(*bitmap);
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
    JpegShrinking shrinking;
    if (!readJpegRows(decoder, errors, source, progress, size, *bitmap, shrinking)) bitmap.reset();
    // The rest of the file, past the last row, is never read.
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

// giflib reads from memory through a function that it is given, and reads a picture's rows one at a time, so
// a stop is checked between two. It gives them in the order of the file, which for an interlaced picture is
// that of its passes.
struct GifSource {
    ByteView file;
    std::size_t at = 0;
};

int readGifBytes(GifFileType* gif, GifByteType* into, int length) {
    auto& source = *static_cast<GifSource*>(gif->UserData);
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(length, 0)), source.file.size() - source.at);
    std::memcpy(into, source.file.data() + source.at, count);
    source.at += count;
    return static_cast<int>(count);
}

// An interlaced GIF's rows come every eighth from the first, every eighth from the fifth, every fourth from
// the third and every second from the second: the picture's row of each that comes.
std::vector<int> gifRowOrder(int rows, bool isInterlaced) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(rows));
    if (!isInterlaced) {
        for (int y = 0; y < rows; ++y) order.push_back(y);
        return order;
    }
    constexpr std::pair<int, int> kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [top, down] : kPasses) {
        for (int y = top; y < rows; y += down) order.push_back(y);
    }
    return order;
}

// The transparent colour that the last control block before the first picture names, if any, and nothing
// when the blocks cannot be read; giflib stops at that picture's descriptor.
std::optional<int> readGifExtensions(GifFileType* gif, const std::stop_token& stop) {
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (stop.stop_requested() || DGifGetRecordType(gif, &record) != GIF_OK) return std::nullopt;
        if (record == IMAGE_DESC_RECORD_TYPE) return transparent;
        if (record != EXTENSION_RECORD_TYPE) return std::nullopt;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK) return std::nullopt;
        GraphicsControlBlock control{};
        if (code == GRAPHICS_EXT_FUNC_CODE && block &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
        while (block) {
            if (DGifGetExtensionNext(gif, &block) != GIF_OK) return std::nullopt;
        }
    }
}

// The first picture, placed on the screen, which is transparent around it; shrunk as PNGs are, its rows in
// order or, when interlaced, each pixel into the one that covers it.
bool readGifRows(GifFileType* gif, Size size, Bitmap& bitmap, const std::stop_token& stop) {
    if (gif->SWidth != size.width || gif->SHeight != size.height) return false;
    const std::optional<int> transparent = readGifExtensions(gif, stop);
    if (!transparent || DGifGetImageDesc(gif) != GIF_OK) return false;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* table = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!table || frame.Left < 0 || frame.Top < 0 || frame.Width < 1 || frame.Height < 1 ||
        frame.Left + frame.Width > size.width || frame.Top + frame.Height > size.height)
        return false;
    // A code beyond the table draws nothing.
    std::array<std::uint32_t, 256> colours{};
    for (std::size_t at = 0;
         at < std::min<std::size_t>(colours.size(), static_cast<std::size_t>(std::max(table->ColorCount, 0)));
         ++at) {
        const GifColorType& colour = table->Colors[at];
        colours[at] =
            pixel::kOpaque | std::uint32_t{colour.Red} << 16 | std::uint32_t{colour.Green} << 8 | colour.Blue;
    }
    if (*transparent >= 0 && static_cast<std::size_t>(*transparent) < colours.size())
        colours[static_cast<std::size_t>(*transparent)] = 0;

    const bool isShrunk = bitmap.size() != size;
    std::optional<RowReducer> reducer;
    std::optional<CellReducer> cells;
    // A row of the screen, for a reducer that takes them all in order; of the picture, for one of cells.
    std::vector<std::uint32_t> line;
    if (isShrunk && frame.Interlace) {
        cells.emplace(size, bitmap);
        line.resize(static_cast<std::size_t>(frame.Width));
    } else if (isShrunk) {
        reducer.emplace(size, bitmap);
        line.resize(static_cast<std::size_t>(size.width));
    }
    const auto addBlankRows = [&](int count) {
        std::ranges::fill(line, 0);
        for (int y = 0; y < count; ++y) reducer->add(line);
    };
    if (reducer) addBlankRows(frame.Top);
    std::vector<GifPixelType> codes(static_cast<std::size_t>(frame.Width));
    const std::vector<int> order = gifRowOrder(frame.Height, frame.Interlace);
    for (const int row : order) {
        if (stop.stop_requested() || DGifGetLine(gif, codes.data(), frame.Width) != GIF_OK) return false;
        const int y = frame.Top + row;
        const std::span<std::uint32_t> into =
            reducer ? std::span(line).subspan(static_cast<std::size_t>(frame.Left), codes.size())
            : cells ? std::span(line)
                    : bitmap.row(y).subspan(static_cast<std::size_t>(frame.Left), codes.size());
        for (std::size_t x = 0; x < codes.size(); ++x) into[x] = colours[codes[x]];
        if (reducer) reducer->add(line);
        if (cells) cells->add(static_cast<std::uint64_t>(y), static_cast<std::uint64_t>(frame.Left), 1, line);
    }
    if (reducer) addBlankRows(size.height - frame.Top - frame.Height);
    if (cells) cells->finish();
    return true;
}

std::optional<Bitmap> readGif(ByteView file, Size size, Size at, const std::stop_token& stop) {
    std::optional<Bitmap> bitmap(at);
    GifSource source{file};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, readGifBytes, &error);
    if (!gif || !readGifRows(gif, size, *bitmap, stop)) bitmap.reset();
    // What follows the first picture is never read.
    if (gif) DGifCloseFile(gif, &error);
    return bitmap;
}

std::optional<Bitmap> read(ByteView file, const PictureFile& header, Size at, const std::stop_token& stop) {
    switch (header.kind) {
        case PictureFile::Kind::Png:
            return readPng(file, header.size, at, stop);
        case PictureFile::Kind::Jpeg:
            return readJpeg(file, header.size, at, stop);
        case PictureFile::Kind::Gif:
            return readGif(file, header.size, at, stop);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> readAtOwnSize(ByteView file, const PictureFile& header, const std::stop_token& stop) {
    return read(file, header, header.size, stop);
}

std::optional<Bitmap> readPicture(ByteView file, const PictureFile& header, Size at,
                                  const std::stop_token& stop) {
    if (at.width < 1 || at.height < 1 || at.width > header.size.width || at.height > header.size.height ||
        std::int64_t{at.width} * at.height > Bitmap::kMostOutsidePixels)
        return std::nullopt;
    return read(file, header, at, stop);
}

}  // namespace brakkon::picture
