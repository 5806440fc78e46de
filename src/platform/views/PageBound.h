// What one page from outside may keep, part by part. A page is anyone's to write, so each part has a cap
// of its own, chosen from what event pages hold (a few KB of HTML, a style sheet, a few pictures as wide
// as the view and many views tall), and their sum is all that a page can cost. What does not fit is not
// loaded: a sheet that does not fit is not applied, and a picture is not drawn, as one that cannot be had.
//
// The caps on text and sheets also bound the frames: laying a page out costs in proportion to its
// elements, and applying its sheets to their number times that of the sheets' rules.
#pragma once

#include <cstdint>

namespace brakkon::pageBound {

// The page's own text. A page that is longer cannot be had.
inline constexpr std::int64_t kText = 4 << 10;
// All of its style sheets, the imported ones too.
inline constexpr std::int64_t kStyleSheets = 16 << 10;
// The files of all of its pictures, which are kept to be decoded again at another size or after their
// pixels have made room for others: a few tall pictures as photos are sent.
inline constexpr std::int64_t kPictureFiles = 3 << 20;
// The pixels of its pictures at the sizes at which they are drawn, but no larger than their own, decoded or
// being decoded: two pictures of 700x5900 one under the other, however wide the view, and some small ones
// beside them.
inline constexpr std::int64_t kPixelBytes = 36 << 20;

inline constexpr std::int64_t kAll = kText + kStyleSheets + kPictureFiles + kPixelBytes;

}  // namespace brakkon::pageBound
