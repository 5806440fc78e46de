// What one page from outside may hold, and what its renderer may spend on it: all of the caps in one place.
//
// A page's cost in time and memory follows how its elements nest and how its sheets match them, not its
// bytes, so no cap on bytes bounds its work: the renderer's own limits do (a page that passes them is ended,
// and its view says so). The caps on bytes are there for memory, and for the time that an ordinary page
// within them takes; they are set above what real pages hold, so that every ordinary page shows whole: the
// documentation that comes with a desktop's packages runs to pages of 512 KB of HTML, a sheet of some 40 KB
// on each, and a few dozen small pictures; an operator's event page holds a few KB of HTML, a sheet and a few
// pictures as wide as the view and many views tall. What passes a cap is cut there: a page's text shows as
// far as it fits, and the sheets and pictures that the page names after those that fill the cap are left out,
// whichever came first.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace brakkon::pageBound {

// The sanitizer that the build runs under, if any: each slows the renderer and swells its memory, the thread
// sanitizer's shadow of what it touches several times more than the address sanitizer's.
enum class Sanitizer { None, Address, Thread };
#if defined(__SANITIZE_THREAD__)
inline constexpr Sanitizer kSanitizer = Sanitizer::Thread;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr Sanitizer kSanitizer = Sanitizer::Address;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr Sanitizer kSanitizer = Sanitizer::Thread;
#elif __has_feature(address_sanitizer)
inline constexpr Sanitizer kSanitizer = Sanitizer::Address;
#else
inline constexpr Sanitizer kSanitizer = Sanitizer::None;
#endif
#else
inline constexpr Sanitizer kSanitizer = Sanitizer::None;
#endif
inline constexpr bool kIsSanitized = kSanitizer != Sanitizer::None;

// The page's own text, as long as the longest of those pages. What a page costs to lay out grows with its
// elements times the rules of its sheets, so these two are set together, for the time that it takes: a page
// of this much text with sheets up to their cap lays out in a few seconds at most.
inline constexpr std::int64_t kText = 512 << 10;
// All of its style sheets, the imported ones too: some six times the largest sheet of those pages.
inline constexpr std::int64_t kStyleSheets = 256 << 10;
// The files of all of its pictures, which the renderer keeps while the page is shown: a dozen tall pictures
// as photos are sent.
inline constexpr std::int64_t kPictureFiles = 16 << 20;
// How many sheets and pictures a page may name; those that it names after are left out.
inline constexpr int kParts = 512;
// The decoded pixels of all of its pictures in the renderer, and of one of them: a few pictures of
// 1080x3884 and 750x5600, which are the usual sizes of tall event pictures.
inline constexpr std::int64_t kPixelBytes = 256 << 20;
inline constexpr std::int64_t kPicturePixels = std::int64_t{4096} * 8192;

// The renderer's memory, over all that it holds: pixels, fonts at every size asked for, the laid-out page.
// Past it the renderer is ended. The address sanitizer takes some three times as much for the same page, and
// the thread sanitizer some four times more again.
inline constexpr std::int64_t kRendererMemory = std::int64_t{kSanitizer == Sanitizer::Thread ? 8192
                                                             : kIsSanitized                  ? 2048
                                                                                             : 768}
                                                << 20;
// How long the renderer may work on what it was given before it is ended: a paint of an ordinary page takes
// a few milliseconds, but a real page of documentation of 316 KB takes 1.6 s to be laid out whole, and one
// of 512 KB some 2.6 s. The game does not wait for it meanwhile. The sanitizers slow it many times over.
inline constexpr Millis kRendererTime = kIsSanitized ? 20s : 5s;

// The renderer's limits as the game sets them, which tests lower.
struct Limits {
    Millis time = kRendererTime;
    std::int64_t memory = kRendererMemory;
};

inline constexpr std::int64_t kAll = kText + kStyleSheets + kPictureFiles;

}  // namespace brakkon::pageBound
