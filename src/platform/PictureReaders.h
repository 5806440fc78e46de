// The pixels of a PNG or a JPEG whose structure has been walked (PictureFile), read row by row so that a
// decode can be abandoned between two rows, and read no further than the last row: data that follows it is
// never inflated or decoded.
#pragma once

#include <optional>
#include <stop_token>

#include "base/Bytes.h"
#include "platform/Bitmap.h"

namespace brakkon::picture {

// Nothing when the file does not decode to exactly `size`, when the decoder finds it spoilt, when memory
// runs out, or when a stop is requested before the last row.
std::optional<Bitmap> readPng(ByteView file, Size size, const std::stop_token& stop);
std::optional<Bitmap> readJpeg(ByteView file, Size size, const std::stop_token& stop);

}  // namespace brakkon::picture
