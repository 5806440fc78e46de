#include <string>

#include <gtest/gtest.h>

#include "base/Charset.h"

namespace brakkon {
namespace {

using namespace std::string_literals;

TEST(Charset, TakesTheMarkThenTheHeaderThenThePage) {
    struct Case {
        std::string contentType;
        std::string page;
        std::string charset;
    };
    const std::string far(1100, ' ');
    const Case cases[] = {
        {"", "<p>no word of it", ""},
        {"text/html; charset=utf-8", "", "UTF-8"},
        {"text/html;charset=\"EUC-KR\"", "", "EUC-KR"},
        {"text/html; charset = ks_c_5601-1987", "", "EUC-KR"},
        {"text/html", "<!doctype html><html><head><meta charset=euc-kr>", "EUC-KR"},
        {"text/html", "<META CHARSET='Shift_JIS'>", "Shift_JIS"},
        {"", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">", "windows-1252"},
        {"", "<meta content='text/html;charset=cp949' http-equiv=content-type>", "EUC-KR"},
        // A content without the http-equiv that makes it the page's type says nothing.
        {"", "<meta name=x content=\"text/html; charset=euc-kr\">", ""},
        {"", "<meta charset=ISO-8859-2>", "ISO-8859-2"},
        // The header goes before the page, and a mark before both.
        {"text/html; charset=iso-8859-1", "<meta charset=utf-8>", "windows-1252"},
        {"text/html; charset=euc-kr", "\xEF\xBB\xBF<meta charset=euc-kr>", "UTF-8"},
        {"", "\xFF\xFE<\0h\0"s, "UTF-16LE"},
        {"", "\xFE\xFF\0<\0h"s, "UTF-16BE"},
        // A name that is not known is passed over.
        {"text/html; charset=klingon", "<meta charset=euc-kr>", "EUC-KR"},
        {"", "<meta charset=klingon><meta charset=utf-8>", "UTF-8"},
        {"text/html; charset=utf-8//IGNORE", "", ""},
        {"text/html; charset=utf-7", "", ""},
        // A page that could be read as ASCII to its <meta> is not in UTF-16.
        {"", "<meta charset=utf-16le>", "UTF-8"},
        // Only the first 1024 bytes are looked at, and a <meta> cut there says nothing.
        {"", far + "<meta charset=euc-kr>", ""},
        {"", std::string(1004, ' ') + "<meta charset=euc-kr>", ""},
        // Nor do comments and the values of other tags' attributes.
        {"", "<!-- <meta charset=euc-kr> --><meta charset=utf-8>", "UTF-8"},
        {"", "<div title='<meta charset=euc-kr>'><meta charset=shift_jis>", "Shift_JIS"},
        {"", "<metal charset=euc-kr>", ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(declaredCharset(test.contentType, test.page), test.charset)
            << test.contentType << " | " << test.page;
    }
}

TEST(Charset, ConvertsToUtf8AndReplacesWhatIsNotText) {
    struct Case {
        std::string bytes;
        std::string charset;
        std::string text;
    };
    const Case cases[] = {
        {"한국어 page", "utf-8", "한국어 page"},
        {"\xC7\xD1\xB1\xB9\xBE\xEE", "EUC-KR", "한국어"},
        // What EUC-KR lacks and Korean pages use anyway.
        {"\x8C\x63", "euc-kr", "똠"},
        {"caf\xE9 \x80 \x81", "ISO-8859-1", "café € \u0081"},
        {"caf\xE9", "us-ascii", "café"},
        {"\x93\xFA\x96\x7B\x8C\xEA", "Shift_JIS", "日本語"},
        {"\xB3\xE6", "ISO-8859-2", "łć"},
        {"\xEF\xBB\xBF"
         "abc",
         "UTF-8", "abc"},
        {"\xFF\xFE"
         "a\0\x5C\xD5"s,
         "UTF-16LE", "a한"},
        {"\0a\xD5\x5C"s, "utf-16be", "a한"},
        // An unknown or empty name is read as UTF-8.
        {"abc\xFF", "klingon", "abc\uFFFD"},
        {"\xED\x95\x9C\xC0\xAF", "", "한\uFFFD\uFFFD"},
        // Sequences cut off or broken.
        {"a\xED\x95", "utf-8", "a\uFFFD"},
        {"\xB0\xA1\xB0", "euc-kr", "가\uFFFD"},
        {"\xB0!", "euc-kr", "\uFFFD!"},
        {"\x93", "shift_jis", "\uFFFD"},
        {"a\0b"s, "utf-16le", "a\uFFFD"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(asUtf8(test.bytes, test.charset), test.text) << test.charset;
    }
}

TEST(Charset, ReadsAWholePageAsItDeclaresIt) {
    std::string page = "<html><head><meta charset=\"euc-kr\"></head><body>";
    std::string expected = page;
    for (int i = 0; i < 3000; ++i) {
        page += "\xB0\xA1";
        expected += "가";
    }
    EXPECT_EQ(asUtf8(page, declaredCharset("text/html", page)), expected);
}

}  // namespace
}  // namespace brakkon
