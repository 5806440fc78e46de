// Pictures as other programs write them, and spoilt in the ways in which they reach the game from outside:
// cut off, with lengths that run past their end, or claiming far more pixels than their data holds.
#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "platform/Bitmap.h"

namespace brakkon::test {

// A PNG of one colour, as the text of a server's answer.
std::string solidPng(Size size, std::uint32_t argb);
// A red PNG of 2048 by 2048 in about 16 KiB, as a careless server sends them: each decode takes 16 MiB at
// once.
const std::string& largeRedPng();
// The same with one byte of its image data changed: its chunk fails its check, which only decoding finds.
const std::string& largeRedPngOfSpoiltData();
// A solid PNG padded with a comment to a file of exactly `length` bytes.
std::string solidPngOfLength(Size size, std::uint32_t argb, std::size_t length);
// A PNG of noise, which no encoder can make much smaller than its pixels: as large a file as a photo.
std::string noisyPng(Size size);
// Opaque noise, every pixel its own: no encoder makes it much smaller, and no decoder reads it fast.
Bitmap noise(Size size);
// An opaque picture whose every pixel differs from its neighbours, in gradients smooth enough to compare
// after scaling.
Bitmap patterned(Size size);
// As libjpeg and libpng write them. The PNG keeps the alpha, not premultiplied.
Bytes jpegOfPicture(const Bitmap& picture, bool isProgressive = false, int quality = 90);
Bytes pngOfPicture(const Bitmap& picture, bool isInterlaced = false);
// How many of its pixels are exactly of that colour.
int countOf(const Bitmap& picture, std::uint32_t argb);

// A PNG with a text chunk in front of its image data, as image editors write them.
Bytes pngWithText(Size size, std::uint32_t argb);
// A JPEG with the camera and comment segments that photos carry; a progressive one is sent in passes.
// One of ink is stored as print shops store it, each channel inverted, with no black.
enum class JpegColours { Rgb, Grey, Ink };
Bytes jpegOf(Size size, std::uint32_t rgb, bool isProgressive = false, JpegColours colours = JpegColours::Rgb,
             bool hasRestarts = false);

// A PNG of one colour as image editors may write it, in any of the colour types, depths and orders of the
// format: 0x3366CC, with an alpha of 0x80 where the type has one (a palette through its transparency), or
// else grey 0x99, or white at depths below 8.
struct PngFormat {
    int colourType;
    int bitDepth;
    bool isInterlaced = false;
    // As an encoder that sends each row as soon as it has it: the stream is flushed after every row.
    bool flushesEveryRow = false;
    // As an image editor that keeps its own data in the file, in a chunk of its own before the image data.
    std::size_t editorData = 0;
};
Bytes pngOf(Size size, PngFormat format);
// The premultiplied pixel that it decodes to.
std::uint32_t pixelOf(PngFormat format);
// A PNG of colour and alpha, 8 bits each, whose image data is the given zlib stream, whatever it holds.
Bytes pngOfStream(Size size, ByteView stream);

struct SpoiltPicture {
    std::string what;
    Bytes bytes;
};

// Each is refused whole, however it comes.
std::vector<SpoiltPicture> spoiltPictures();

}  // namespace brakkon::test
