/*
 * Turns text into values and values back into text, and checks both ways: numbers, characters and
 * code pages, web forms, JSON and XML. Many tests walk a table that pairs an input with the exact
 * result and print the input when a row fails. Malformed input is part of the contract: it becomes
 * a zero, a replacement mark or a value that does not exist, and a reader can go on asking such a
 * value for members. The expected strings are therefore exact down to the byte, and a change in
 * any of them is a change in behaviour.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/JsonValue.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "base/XmlNode.h"

namespace brakkon {
namespace {

// The text is read as a number first, then cut towards zero and reduced modulo 2^32 into the
// signed range. So 4294967301, which is 2^32 + 5, gives 5, and 2147483648 turns into the lowest
// int. 1e300 is a multiple of 2^32 and gives 0, the same result as text that is no number.
TEST(Numbers, IntegersTruncateAndWrap) {
    const std::pair<const char*, int> cases[] = {{" 12.9 ", 12},
                                                 {"-12.9", -12},
                                                 {"+7", 7},
                                                 {"", 0},
                                                 {"12a", 0},
                                                 {"--1", 0},
                                                 {"inf", 0},
                                                 {"1e3", 1000},
                                                 {"Infinity", 0},
                                                 {"0x10", 16},
                                                 {"0xFFFFFFFF", -1},
                                                 {"4294967301", 5},
                                                 {"-4294967301", -5},
                                                 {"1e300", 0},
                                                 {"2147483648", std::numeric_limits<int>::min()}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseInt32(text), expected) << text;
    // A prefix without digits is not a number, and parseNumber says so with NaN, where parseInt32
    // gives a 0 for unreadable text. NaN equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(parseNumber("0x")));
}

TEST(Numbers, AreWrittenShortAndGrouped) {
    EXPECT_EQ(numberText(3300), "3300");
    // The product is not exactly 3300 as a double, and the text shows that instead of rounding it
    // away.
    EXPECT_EQ(numberText(3000 * 1.1), "3300.0000000000005");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(100000000), "100000000");
    EXPECT_EQ(groupDigits(999), "999");
    // The sign is left out of the grouping: the six digits split into 123 and 456, with no comma
    // straight after the minus.
    EXPECT_EQ(groupDigits(-123456), "-123,456");
    EXPECT_EQ(groupDigits(1234567), "1,234,567");
}

TEST(Text, CountsCharactersNotBytes) {
    // The text takes 3 + 3 + 1 + 4 bytes, yet counts as four characters. A cut by bytes could end
    // inside a character and leave broken UTF-8.
    EXPECT_EQ(characterCount("탱크a😀"), 4u);
    EXPECT_EQ(firstCharacters("탱크a😀", 3), "탱크a");
    // The first two bytes begin a three-byte character that never ends. Together they count as
    // one, and the z after them is not swallowed.
    EXPECT_EQ(characterCount("\xED\x83z"), 2u);

    std::string copy;
    // takeCharacter removes what it returns from the front of rest, which is what ends this loop.
    // The text has one character of each UTF-8 length, from one byte to four.
    for (std::string_view rest = "aé탱😀"; !rest.empty();) appendCharacter(copy, takeCharacter(rest));
    EXPECT_EQ(copy, "aé탱😀");
}

TEST(Text, ConvertsCp949AndSurvivesWhatDoesNotFit) {
    // The emoji has no code in CP949 and becomes a single question mark, while the second syllable
    // has one although plain EUC-KR lacks it.
    EXPECT_EQ(toCp949("가똠😀!"), "\xB0\xA1\x8C\x63?!");
    // Two kinds of bad byte become a question mark here: FF, which starts nothing, and a lead byte
    // at the end of the text with no second byte. The exclamation mark after FF survives.
    EXPECT_EQ(fromCp949("\xB0\xA1\x8C\x63\xFF!\xB0"), "가똠?!?");
}

// Folding may change the length of a name: a sharp s becomes two letters, and the single character
// U+2474 becomes the three of "(1)". Code that uses the folded form must not carry positions over
// from the original.
TEST(Text, FoldsANameAsStorageComparesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"RECEIPTS", "receipts"},
        {"receipt\u017F", "receipts"},                             // long s
        {"\u212Aelvin", "kelvin"},                                 // the Kelvin sign
        {"Stra\u00DFe", "strasse"},                                // sharp s
        {"\u1E9E", "ss"},                                          // capital sharp s
        {"\uFB03", "ffi"},                                         // a ligature
        {"\u0130\u0131I", "iii"},                                  // the dotted capital and the dotless i
        {"i\u0307\u0130\u0307\u00EF", "ii\u00EF"},                 // a dot above an i, but a diaeresis stays
        {"\u03A3\u0391\u03A3\u03C2", "\u03C3\u03B1\u03C3\u03C3"},  // both sigmas
        {"\u0178\u0100\u0101", "\u00FF\u0101\u0101"},
        {"\u13F8\uAB70", "\u13F0\u13A0"},  // Cherokee folds to its capitals
        {"\U00010400", "\U00010428"},
        {"\uFF32\uFF45\uFF43", "rec"},      // full width
        {"\u2168\uFB01\u2474", "ixfi(1)"},  // compatibility forms
        {"\uD55C\u3131", "\uD55C\u1100"},   // a syllable stays, a compatibility letter does not
        // Characters that are not drawn: a soft hyphen, zero-width ones, a variation selector, a tag.
        {"re\u00ADce\u200Bi\u200Dp\uFEFFt\uFE0Fs\U000E0041", "receipts"},
        {"탱크", "탱크"},
        // Broken sequences stay, and an overlong "s" is no "s".
        {"a\xFF\xC1\xB3Z\xE0\x80", "a\xFF\xC1\xB3z\xE0\x80"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(foldName(text), folded) << text;
}

TEST(Url, EncodesFormsAndKnowsWebAddresses) {
    // A plus sign has to be escaped, since form decoding reads a bare one as a space; the space
    // itself is written as %20. Equals signs and ampersands inside a value are escaped too, or
    // they would split the pair.
    EXPECT_EQ(encodeForm({{"a", "1+1=2 &"}, {"b", "가"}}), "a=1%2B1%3D2%20%26&b=%EA%B0%80");
    EXPECT_TRUE(isWebAddress("HTTPS://example.org"));
    // The scheme may be in capitals but must match in full and stand at the very start, so a
    // longer scheme and a leading space are both refused.
    for (const char* address : {"", "file:///etc/passwd", "httpx://a", " http://a"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

TEST(JsonValue, ReadsLoosely) {
    const JsonValue json = JsonValue::parse(R"({"id":-88145678901234567,"n":"12.7","list":[1,{"x":true}]})");
    // This id is beyond 2^53, where a double no longer holds every whole number. Passing it
    // through one could change its last digits.
    EXPECT_EQ(json["id"].toText(), "-88145678901234567");
    EXPECT_EQ(json["id"].toInt64(), -88145678901234567);
    EXPECT_EQ(json["n"].toInt(), 12);
    EXPECT_TRUE(json["list"].items().at(1)["x"].toBool());
    // Looking up a member of something that is not an object gives a value that does not exist,
    // which can be asked again. A chain of lookups needs no check at each step.
    EXPECT_EQ(json["n"]["deeper"]["still"].toText(), "");
    EXPECT_TRUE(json["n"].items().empty());
    // Members are written in the order given, not sorted. The stray byte becomes U+FFFD, so the
    // output stays valid UTF-8.
    EXPECT_EQ(JsonValue::object({{"z", 1}, {"a", "\xFF"}}).dump(), "{\"z\":1,\"a\":\"\xEF\xBF\xBD\"}");
}

TEST(JsonValue, AMissingAnswerIsNeverCodeZero) {
    for (const char* text : {R"({"c":0})", R"({"c":"0"})"})
        EXPECT_TRUE(JsonValue::parse(text)["c"].isCode(0));
    // Reading an empty text as an int gives 0, so comparing toInt() with 0 would take an empty
    // code for a real zero. isCode accepts a zero only where one was sent, as a number or as text.
    for (const char* text : {"", "<html>", "{}", R"({"c":null})", R"({"c":""})", R"({"c":false})"}) {
        EXPECT_FALSE(JsonValue::parse(text)["c"].isCode(0)) << text;
    }
    // The brackets balance, but the depth alone makes the document refused. A reader that recursed
    // once for each level could exhaust the stack.
    EXPECT_FALSE(JsonValue::parse(std::string(100000, '[') + std::string(100000, ']')).exists());
}

// The number of marks follows the bytes. F4 90 80 80 lies above the last code point, so each of
// its four bytes gets a mark, while F0 9F 98 is a good start cut short and gets one: five in all.
TEST(JsonValue, ReadsATextThatAPeerCutAndNothingAfterTheDocument) {
    using namespace std::string_literals;
    // A broken piece becomes as many U+FFFD as a strict reader gives; the rest of the answer stands.
    const std::pair<std::string, std::string> readable[] = {
        {"{\"nick\":\"가\xEA\xB0\",\"wid\":7}", "가\uFFFD"},
        {"{\"nick\":\"\xEA\xB0\xEA\xB0\x80\",\"wid\":7}", "\uFFFD가"},
        {"{\"nick\":\"a\xFF\x80z\",\"wid\":7}", "a\uFFFD\uFFFDz"},
        {"{\"nick\":\"\xC0\xAF\",\"wid\":7}", "\uFFFD\uFFFD"},
        {"{\"nick\":\"\xED\xA0\x80\",\"wid\":7}", "\uFFFD\uFFFD\uFFFD"},
        {"{\"nick\":\"\xF4\x90\x80\x80\xF0\x9F\x98\",\"wid\":7}", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {R"({"nick":"ab\ud83d","wid":7})", "ab\uFFFD"},
        {R"({"nick":"\ude00\ud83d\ude00\ud83d","wid":7})", "\uFFFD😀\uFFFD"},
        {R"({"nick":"\\ud83d","wid":7})", "\\ud83d"},
        {"{\"nick\":\"\xF0\x9F\x98\x80\",\"wid\":7} \r\n\t", "😀"},
        {"{\"nick\":\"x\",\"wid\":7,\"\xEA\":1}", "x"},
        {"\xEF\xBB\xBF{\"nick\":\"x\",\"wid\":7}", "x"},
    };
    for (const auto& [text, nick] : readable) {
        const JsonValue answer = JsonValue::parse(text);
        EXPECT_EQ(answer["nick"].toText(), nick) << text;
        // The member after the damaged text is checked too, since a reader that lost its place
        // there would miss it.
        EXPECT_EQ(answer["wid"].toInt(), 7) << text;
    }
    // The s suffix keeps the zero bytes in these strings; without it the first would end early and
    // be a valid document. Broken bytes are mended only inside strings, so one between tokens
    // spoils the whole document.
    for (const std::string& text : {"{\"wid\":7}\0"s, "{\"wid\":7}\0{}"s, "{\"wid\":7}x"s, "{\"wid\":7}{}"s,
                                    "{\"wid\":7},"s, "\xEF\xBB{\"wid\":7}"s, "\xFF{\"wid\":7}"s,
                                    "{\"wid\":7\xFF}"s, "{\"nick\":\"a\0b\",\"wid\":7}"s, "{\"wid\":7"s}) {
        EXPECT_FALSE(JsonValue::parse(text).exists()) << text;
    }
}

TEST(JsonValue, KeepsTheOrderOfMembers) {
    const JsonValue answer = JsonValue::parse(R"({"b":1,"a":[12.7,-5,"x"],"b":3,"c":{}})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    // A repeated key keeps the place of its first appearance but takes the last value: b stays in
    // front and holds 3.
    EXPECT_EQ(answer["b"].toInt(), 3);
    EXPECT_EQ(JsonValue::parse(R"({"b":1,"a":[12.7,-5,"x"],"b":null,"c":{}})").dump(),
              R"({"b":null,"a":[12.7,-5,"x"],"c":{}})");
}

// Whole numbers of up to 64 bits come out digit for digit, as messenger ids and purchase times must, and
// every other number as the nearest double. The written form is what the options and the requests keep.
TEST(JsonValue, ReadsEveryNumberAsItIsWritten) {
    // asText is what toText() gives and written is what dump() gives. They differ for doubles: 1e5
    // reads as 100000 but is written as 100000.0, so that it stays a double when read again.
    struct Row {
        const char* text;
        const char* asText;
        std::int64_t asInt64;
        const char* written;
    };
    // 2^64 - 1 still fits an unsigned integer and keeps its digits, but it is too large for
    // toInt64(), which gives 0 and does not wrap. One more, and the number is held as a double.
    // JSON has no infinity, so 1e999 is written as null.
    const Row rows[] = {
        {"-88123456789012345", "-88123456789012345", -88'123'456'789'012'345, "-88123456789012345"},
        {"20261229093015123", "20261229093015123", 20'261'229'093'015'123, "20261229093015123"},
        {"9223372036854775807", "9223372036854775807", std::numeric_limits<std::int64_t>::max(),
         "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808", std::numeric_limits<std::int64_t>::min(),
         "-9223372036854775808"},
        {"18446744073709551615", "18446744073709551615", 0, "18446744073709551615"},
        {"18446744073709551616", "18446744073709551616", 0, "1.8446744073709552e+19"},
        {"-0", "0", 0, "0"},
        {"-0.0", "0", 0, "-0.0"},
        {"1e5", "100000", 100'000, "100000.0"},
        {"-1.25E+2", "-125", -125, "-125.0"},
        {"1.5e-3", "0.0015", 0, "0.0015"},
        {"12.7", "12.7", 12, "12.7"},
        {"-821093.61271069094", "-821093.6127106909", -821'093, "-821093.6127106909"},
        {"6.352312183137361e-22", "6.352312183137361e-22", 0, "6.352312183137361e-22"},
        {"2.2250738585072011e-308", "2.225073858507201e-308", 0, "2.225073858507201e-308"},
        {"1e-999", "0", 0, "0.0"},
        {"1e999", "Infinity", 0, "null"},
    };
    for (const Row& row : rows) {
        const JsonValue number = JsonValue::parse(std::string("[") + row.text + "]").items().at(0);
        EXPECT_EQ(number.toText(), row.asText) << row.text;
        EXPECT_EQ(number.toInt64(), row.asInt64) << row.text;
        EXPECT_EQ(number.toNumber(), std::strtod(row.text, nullptr)) << row.text;
        EXPECT_EQ(number.dump(), row.written) << row.text;
    }
}

// One object of many members, every one of them then looked up, as the store reads an answer. Done in
// quadratic time this took minutes.
TEST(JsonValue, ReadsAHugeObjectInTimeThatGrowsWithItsSize) {
    constexpr int kMembers = 160'000;
    std::string text = "{";
    for (int i = 0; i < kMembers; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Overwrites the comma after the last member, which would otherwise make the document invalid.
    text.back() = '}';
    const auto start = std::chrono::steady_clock::now();
    const JsonValue answer = JsonValue::parse(text);
    int sum = 0;
    // Adds one for each value that matches its key, so the total reaches kMembers only if every
    // lookup succeeds.
    for (int i = 0; i < kMembers; ++i) sum += answer["k" + std::to_string(i)].toInt() == i;
    EXPECT_EQ(sum, kMembers);
    EXPECT_EQ(answer.members().back().first, "k159999");
    // The time covers both parsing and lookups. Scanning the members for each key would take about
    // 160,000² / 2, or 12.8 billion, comparisons.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Text between elements is not counted as a child, integers may be hexadecimal, and a capitalised
// True does not set a flag. A wrongly nested tag makes the whole document count as absent.
TEST(XmlNode, ReadsLoosely) {
    const std::string hostile = "<\"a\" & b>";
    const XmlNode root =
        XmlNode::parse("<r>text<a n='0x1F' f='True'/><b t=\"" + escapeXml(hostile) + "\"/></r>");
    EXPECT_EQ(root.children().size(), 2u);
    EXPECT_EQ(root.child("a").integer("n"), 31);
    EXPECT_FALSE(root.child("a").flag("f"));
    // The quotes, ampersand and brackets must come back unchanged; unescaped, the first quote
    // would end the attribute.
    EXPECT_EQ(root.child("b").text("t"), hostile);
    EXPECT_EQ(root.child("none").child("deeper").integer("n"), 0);
    EXPECT_FALSE(XmlNode::parse("<r><a></r>").exists());
}

}  // namespace
}  // namespace brakkon
