// The pixels of a PNG or a JPEG whose structure has been walked (PictureFile), read row by row so that a
// decode can be abandoned between two rows, and read no further than the last row: data that follows it is
// never inflated or decoded. They are called from any thread, and touch nothing but what they are given.
#pragma once

#include <optional>
#include <stop_token>

#include "base/Bytes.h"
#include "platform/Bitmap.h"
#include "platform/PictureFile.h"

namespace brakkon::picture {

// The picture at `at`, which is its own size or smaller (either side on its own), when `at` has no more
// pixels than Bitmap::kMostOutsidePixels: so a tall picture drawn narrower than it is can be read, however
// many pixels it has itself, and its whole is never held. A JPEG is decoded at the smallest eighth of its
// size that covers `at`, a PNG's rows are shrunk as they come; an interlaced PNG, whose passes come back to
// every row, is read whole and shrunk only when its own size is within the limit.
//
// Nothing when the file does not decode to exactly the size of its header, when the decoder finds it
// spoilt, when memory runs out, or when a stop is requested before the last row.
std::optional<Bitmap> readPicture(ByteView file, const PictureFile& header, Size at,
                                  const std::stop_token& stop);
// At its own size, however large: the game's own files.
std::optional<Bitmap> readAtOwnSize(ByteView file, const PictureFile& header, const std::stop_token& stop);

}  // namespace brakkon::picture
