// Working with UTF-8 text. Lengths and cuts count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// Takes the first character off a text that is not empty. A broken sequence gives U+FFFD.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

// The length in bytes of the well-formed UTF-8 character that starts a text which is not empty, or, when
// it starts with a broken sequence, minus the length of the piece that a strict reader takes for one
// U+FFFD (a lead byte and those that could still have followed it).
int wellFormedLength(std::string_view text);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::string_view trim(std::string_view text);
std::string toLowerAscii(std::string_view text);
// A name as storage that ignores case compares it: Unicode's NFKC case folding, which also folds full-width
// and other compatibility forms and drops the characters that are not drawn (zero-width ones, the soft
// hyphen, variation selectors), with the dotless and the dotted capital i taken for i. "Straße",
// "STRASSE", "ſtraſſe" and "ＳＴＲＡＳＳＥ" all give "strasse". Broken sequences are kept as they stand.
std::string foldName(std::string_view text);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Always gives one piece more than there are separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The game server's text encoding. What cannot be converted becomes "?".
std::string toCp949(std::string_view utf8);
std::string fromCp949(std::string_view cp949);

}  // namespace brakkon
