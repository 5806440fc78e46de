// The character set in which a page from outside the game is written, and its text in UTF-8. A page says
// which set it uses in one of three places, and they are taken in the order that browsers take them: a
// byte-order mark at its start, then the answer's Content-Type header, then a <meta> in its first
// 1024 bytes. A name that the game cannot convert from is passed over as if it were not there.
#pragma once

#include <string>
#include <string_view>

namespace brakkon {

// The set's name as the game converts from it ("UTF-8", "EUC-KR", "windows-1252", ...), or an empty text
// when the page declares none that the game knows.
std::string declaredCharset(std::string_view contentType, std::string_view page);

// The bytes converted to UTF-8 from `charset`, a name as a page may give it. EUC-KR is read as the CP949
// that Korean pages are written in, and ISO-8859-1 and ASCII as windows-1252, as browsers read them. An
// empty or unknown name is taken for UTF-8. A byte-order mark of the set is dropped, and bytes that are
// not text in the set (a cut sequence included) each become U+FFFD; nothing throws on what a page holds.
std::string asUtf8(std::string_view bytes, std::string_view charset);

}  // namespace brakkon
