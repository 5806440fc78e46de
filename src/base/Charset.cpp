/*
 * Finds out which character set a page is written in and turns its bytes into well-formed UTF-8.
 * The declaration is looked for in the byte order mark, then in the Content-Type header, then in a
 * <meta> near the start of the page, which a small tag scanner reads. Each label found in the
 * header or a <meta> goes through encodingOf, which settles both the name to report and the
 * converter to use. Bytes that cannot be read become replacement characters, so the conversion
 * yields text for any input.
 */
#include "base/Charset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <optional>

#include <iconv.h>

#include "base/Text.h"

namespace brakkon {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Browsers look no further into a page for its <meta>.
constexpr std::size_t kMetaReach = 1024;
// Longer labels are turned down before they reach iconv.
constexpr std::size_t kLongestName = 40;

// The two differ where a label is read as a wider set: "euc-kr" is reported as EUC-KR and
// converted as CP949.
struct Encoding {
    // As declaredCharset gives it.
    std::string name;
    // As iconv knows it.
    std::string converter;
};

// Labels must be in lower case here, because encodingOf lowers what it is given before it
// compares.
struct Alias {
    std::string_view label;
    std::string_view name;
    std::string_view converter;
};

// The names that pages give for the sets that they are written in, and what each is read as. The Korean
// pages labelled EUC-KR are written in CP949, and pages labelled Latin-1 or ASCII in windows-1252.
constexpr std::array kAliases{
    Alias{"utf-8", "UTF-8", "UTF-8"},
    Alias{"utf8", "UTF-8", "UTF-8"},
    Alias{"unicode-1-1-utf-8", "UTF-8", "UTF-8"},
    Alias{"euc-kr", "EUC-KR", "CP949"},
    Alias{"cp949", "EUC-KR", "CP949"},
    Alias{"windows-949", "EUC-KR", "CP949"},
    Alias{"x-windows-949", "EUC-KR", "CP949"},
    Alias{"ks_c_5601-1987", "EUC-KR", "CP949"},
    Alias{"ks_c_5601-1989", "EUC-KR", "CP949"},
    Alias{"ksc5601", "EUC-KR", "CP949"},
    Alias{"ksc_5601", "EUC-KR", "CP949"},
    Alias{"korean", "EUC-KR", "CP949"},
    Alias{"csksc56011987", "EUC-KR", "CP949"},
    Alias{"cseuckr", "EUC-KR", "CP949"},
    Alias{"iso-ir-149", "EUC-KR", "CP949"},
    Alias{"windows-1252", "windows-1252", "CP1252"},
    Alias{"cp1252", "windows-1252", "CP1252"},
    Alias{"x-cp1252", "windows-1252", "CP1252"},
    Alias{"iso-8859-1", "windows-1252", "CP1252"},
    Alias{"iso8859-1", "windows-1252", "CP1252"},
    Alias{"iso88591", "windows-1252", "CP1252"},
    Alias{"iso_8859-1", "windows-1252", "CP1252"},
    Alias{"iso_8859-1:1987", "windows-1252", "CP1252"},
    Alias{"latin1", "windows-1252", "CP1252"},
    Alias{"l1", "windows-1252", "CP1252"},
    Alias{"cp819", "windows-1252", "CP1252"},
    Alias{"ibm819", "windows-1252", "CP1252"},
    Alias{"csisolatin1", "windows-1252", "CP1252"},
    Alias{"iso-ir-100", "windows-1252", "CP1252"},
    Alias{"ascii", "windows-1252", "CP1252"},
    Alias{"us-ascii", "windows-1252", "CP1252"},
    Alias{"ansi_x3.4-1968", "windows-1252", "CP1252"},
    Alias{"shift_jis", "Shift_JIS", "CP932"},
    Alias{"shift-jis", "Shift_JIS", "CP932"},
    Alias{"sjis", "Shift_JIS", "CP932"},
    Alias{"x-sjis", "Shift_JIS", "CP932"},
    Alias{"ms_kanji", "Shift_JIS", "CP932"},
    Alias{"ms932", "Shift_JIS", "CP932"},
    Alias{"windows-31j", "Shift_JIS", "CP932"},
    Alias{"csshiftjis", "Shift_JIS", "CP932"},
    Alias{"gbk", "GBK", "GBK"},
    Alias{"gb2312", "GBK", "GBK"},
    Alias{"gb_2312", "GBK", "GBK"},
    Alias{"gb_2312-80", "GBK", "GBK"},
    Alias{"x-gbk", "GBK", "GBK"},
    Alias{"chinese", "GBK", "GBK"},
    Alias{"csgb2312", "GBK", "GBK"},
    Alias{"big5", "Big5", "BIG5-HKSCS"},
    Alias{"big5-hkscs", "Big5", "BIG5-HKSCS"},
    Alias{"cn-big5", "Big5", "BIG5-HKSCS"},
    Alias{"csbig5", "Big5", "BIG5-HKSCS"},
    Alias{"utf-16", "UTF-16LE", "UTF-16LE"},
    Alias{"utf-16le", "UTF-16LE", "UTF-16LE"},
    Alias{"utf-16be", "UTF-16BE", "UTF-16BE"},
};

// Sets in which a page can hide markup from a filter that reads it as ASCII: they are never read.
constexpr std::array kRefused{std::string_view("utf-7"), std::string_view("utf7"),
                              std::string_view("unicode-1-1-utf-7"), std::string_view("csunicode11utf7")};

// The cast matters: std::isalnum is undefined for a negative char, which a byte from 0x80 up may
// be.
bool isNameCharacter(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return std::isalnum(byte) || character == '-' || character == '_' || character == '.' || character == ':';
}

// iconv reports a name that it does not know by a handle of -1. One that opens is closed at once,
// since only the answer is wanted.
bool isKnownToIconv(const std::string& name) {
    const iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return false;
    iconv_close(converter);
    return true;
}

// The table comes first, so its choice of converter wins over what iconv would make of the same
// name. Blanks round the label and its case do not matter.
std::optional<Encoding> encodingOf(std::string_view label) {
    label = trim(label);
    const std::string lower = toLowerAscii(label);
    for (const Alias& alias : kAliases) {
        if (alias.label == lower) return Encoding{std::string(alias.name), std::string(alias.converter)};
    }
    // Only a plain name goes to iconv, which would take a suffix such as "//IGNORE" for an order.
    if (label.empty() || label.size() > kLongestName || !std::ranges::all_of(label, isNameCharacter) ||
        std::ranges::find(kRefused, lower) != kRefused.end())
        return std::nullopt;
    // A set outside the table keeps the spelling of the page, as its name and as its converter.
    std::string name(label);
    if (!isKnownToIconv(name)) return std::nullopt;
    return Encoding{name, name};
}

bool isSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\f' ||
           character == '\r';
}

void skipSpaces(std::string_view& text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
}

// `start` has to be in lower case, as only the text is lowered.
bool startsWithInAnyCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && toLowerAscii(text.substr(0, start.size())) == start;
}

// The charset parameter of a Content-Type header or of a <meta>'s content: "text/html; charset=euc-kr".
std::optional<std::string_view> charsetParameter(std::string_view text) {
    // Lowering ASCII leaves the length alone, so a position in the lowered copy is good for the
    // text too.
    for (std::size_t at = 0; (at = toLowerAscii(text).find("charset", at)) != std::string_view::npos;) {
        at += 7;
        std::string_view rest = text.substr(at);
        skipSpaces(rest);
        // The word without a "=" behind it is not the parameter; the search goes on after it.
        if (rest.empty() || rest.front() != '=') continue;
        rest.remove_prefix(1);
        skipSpaces(rest);
        if (rest.empty()) return std::nullopt;
        if (rest.front() == '"' || rest.front() == '\'') {
            // Only the same kind of quote closes the value. In "euc-kr" with its quotes the
            // closing one is at 7, which leaves the 6 characters from 1 on.
            const std::size_t end = rest.find(rest.front(), 1);
            if (end == std::string_view::npos) return std::nullopt;
            return rest.substr(1, end - 1);
        }
        const std::size_t end = std::min(rest.find_first_of(" \t\n\f\r;"), rest.size());
        return rest.substr(0, end);
    }
    return std::nullopt;
}

// The name is a lowered copy, but the value is a view into the page and lasts only as long as the
// page's bytes do.
struct Attribute {
    std::string name;
    std::string_view value;
};

// The next attribute of a tag whose name has been read, or nothing at its end ('>' or the end of the text,
// which `ended` tells apart).
std::optional<Attribute> nextAttribute(std::string_view& text, bool& ended) {
    while (!text.empty() && (isSpace(text.front()) || text.front() == '/')) text.remove_prefix(1);
    if (text.empty() || text.front() == '>') {
        // Only a ">" sets `ended`, and it is consumed. The other ways to return nothing leave the
        // flag as the caller set it, which is why callers start with false.
        ended = !text.empty();
        if (ended) text.remove_prefix(1);
        return std::nullopt;
    }
    // The search starts at 1, so a stray "=" in front counts as part of the name and each
    // attribute takes at least one character. Without that the callers' loops could stand still.
    const std::size_t nameEnd = std::min(text.find_first_of(" \t\n\f\r/>=", 1), text.size());
    Attribute attribute{toLowerAscii(text.substr(0, nameEnd)), {}};
    text.remove_prefix(nameEnd);
    skipSpaces(text);
    // An attribute without a value is returned with an empty one.
    if (text.empty() || text.front() != '=') return attribute;
    text.remove_prefix(1);
    skipSpaces(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '"' || text.front() == '\'') {
        const std::size_t end = text.find(text.front(), 1);
        if (end == std::string_view::npos) {
            // A quote that is not closed swallows the rest, so the scan of the page ends here as
            // well.
            text = {};
            return std::nullopt;
        }
        attribute.value = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
    } else {
        // A slash does not end an unquoted value: charset=utf-8/> gives "utf-8/", which encodingOf
        // turns down.
        const std::size_t end = std::min(text.find_first_of(" \t\n\f\r>"), text.size());
        attribute.value = text.substr(0, end);
        text.remove_prefix(end);
    }
    return attribute;
}

// What a <meta> whose name has been read declares, if anything.
std::optional<Encoding> metaEncoding(std::string_view& text) {
    std::optional<std::string_view> charset;
    std::optional<std::string_view> content;
    bool isContentType = false;
    bool ended = false;
    while (const std::optional<Attribute> attribute = nextAttribute(text, ended)) {
        // The first charset and the first content count, and repeats are passed over; of several
        // http-equiv the last one decides.
        if (attribute->name == "charset" && !charset) {
            charset = attribute->value;
        } else if (attribute->name == "content" && !content) {
            content = attribute->value;
        } else if (attribute->name == "http-equiv") {
            isContentType = toLowerAscii(trim(attribute->value)) == "content-type";
        }
    }
    // A tag cut by the end of the part that is looked at declares nothing.
    if (!ended) return std::nullopt;
    // Weighed after the loop because attributes come in any order. A charset attribute beats the
    // content, which counts only beside an http-equiv of content-type.
    if (!charset && isContentType && content) charset = charsetParameter(*content);
    if (!charset) return std::nullopt;
    std::optional<Encoding> encoding = encodingOf(*charset);
    // A page that could be read this far as ASCII is not in UTF-16, whatever it says.
    if (encoding && encoding->name.starts_with("UTF-16")) encoding = encodingOf("utf-8");
    return encoding;
}

// Walks the start of the page construct by construct and stops at the first <meta> that names a
// known set. One that names none, or an unknown one, does not end the search.
std::optional<Encoding> pageEncoding(std::string_view page) {
    std::string_view text = page.substr(0, std::min(page.size(), kMetaReach));
    while (!text.empty()) {
        if (text.starts_with("<!--")) {
            // Searching from 2 lets the dashes of the opening serve for the closing too, so that
            // "<!-->" is a whole comment.
            const std::size_t end = text.find("-->", 2);
            if (end == std::string_view::npos) return std::nullopt;
            text.remove_prefix(end + 3);
        } else if (startsWithInAnyCase(text, "<meta") && text.size() > 5 &&
                   (isSpace(text[5]) || text[5] == '/')) {
            // Only the name is taken off here; metaEncoding moves `text` past the attributes, and
            // the scan resumes behind them.
            text.remove_prefix(5);
            if (std::optional<Encoding> encoding = metaEncoding(text)) return encoding;
        } else if (text.size() > 1 && text[0] == '<' &&
                   (std::isalpha(static_cast<unsigned char>(text[1])) ||
                    (text[1] == '/' && text.size() > 2 &&
                     std::isalpha(static_cast<unsigned char>(text[2]))))) {
            // Another tag: its attributes are passed over whole, so that a value holding "<meta" is not
            // taken for one.
            const std::size_t nameEnd = std::min(text.find_first_of(" \t\n\f\r/>", 2), text.size());
            text.remove_prefix(nameEnd);
            bool ended = false;
            // The loop has no body because the call itself moves the text on. How the tag ended
            // makes no difference: without a ">" the text is empty and the outer loop stops.
            while (nextAttribute(text, ended)) {
            }
        } else if (text.starts_with("<!") || text.starts_with("</") || text.starts_with("<?")) {
            const std::size_t end = text.find('>');
            if (end == std::string_view::npos) return std::nullopt;
            text.remove_prefix(end + 1);
        } else {
            // Plain text, or a "<" that opens nothing, such as the one in "1 < 2".
            text.remove_prefix(1);
        }
    }
    return std::nullopt;
}

// Other sets have no mark and give an empty view. A caller must test for that, since every text
// starts with an empty one.
std::string_view byteOrderMark(std::string_view name) {
    if (name == "UTF-8") return "\xEF\xBB\xBF";
    if (name == "UTF-16LE") return "\xFF\xFE";
    if (name == "UTF-16BE") return "\xFE\xFF";
    return {};
}

std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const int length = wellFormedLength(bytes);
        if (length > 0) {
            // A positive length is that of a well-formed character, copied as it stands; a
            // negative one is the number of bytes that a single replacement character stands for.
            text.append(bytes.substr(0, static_cast<std::size_t>(length)));
        } else {
            appendCharacter(text, kReplacement);
        }
        bytes.remove_prefix(static_cast<std::size_t>(length > 0 ? length : -length));
    }
    return text;
}

std::string converted(std::string_view bytes, const Encoding& encoding) {
    const iconv_t converter = iconv_open("UTF-8", encoding.converter.c_str());
    // A set that cannot be opened is read as UTF-8 instead.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return validUtf8(bytes);
    // The five bytes that windows-1252 leaves without a character are read as the controls of their
    // number, as browsers read them; iconv refuses them.
    const bool isWindows1252 = encoding.converter == "CP1252";
    std::string text;
    // A Korean character of two bytes takes three in UTF-8, so 100 bytes may need 150. This is
    // only a reserve; the text can grow past it.
    text.reserve(bytes.size() * 3 / 2);
    std::array<char, 4096> buffer;
    while (!bytes.empty()) {
        // iconv asks for a pointer to non-const, though it only reads the input.
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        // Kept at once, before a later call can change errno.
        const int error = errno;
        // iconv stops at the first trouble but has converted all before it, so the output is saved
        // and the input moved on before the result is looked at.
        text.append(buffer.data(), buffer.size() - outLeft);
        bytes.remove_prefix(bytes.size() - inLeft);
        // A full buffer is no error: the next round goes on with an empty one. After a success no
        // input is left and the loop ends.
        if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (error == EINVAL) {
            // A sequence cut by the end of the text.
            appendCharacter(text, kReplacement);
            break;
        }
        // In windows-1252 the byte 0x81 becomes U+0081. Elsewhere a refused byte becomes U+FFFD,
        // and only that one byte is skipped, so that a "<" behind a stray lead byte is still read.
        appendCharacter(text, isWindows1252 && byte >= 0x80 && byte < 0xA0 ? byte : kReplacement);
        bytes.remove_prefix(1);
        // Null arguments put the converter back into its initial state after the error.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    return text;
}

}  // namespace

// The mark comes before the header and the header before the page. A header that names an unknown
// set does not settle the matter, and the result is empty if none of the three does.
std::string declaredCharset(std::string_view contentType, std::string_view page) {
    for (const std::string_view name : {"UTF-8", "UTF-16LE", "UTF-16BE"}) {
        if (page.starts_with(byteOrderMark(name))) return std::string(name);
    }
    if (const std::optional<std::string_view> charset = charsetParameter(contentType)) {
        if (std::optional<Encoding> encoding = encodingOf(*charset)) return encoding->name;
    }
    if (std::optional<Encoding> encoding = pageEncoding(page)) return encoding->name;
    return {};
}

std::string asUtf8(std::string_view bytes, std::string_view charset) {
    const std::optional<Encoding> encoding = encodingOf(charset);
    // An unknown or empty label is read as UTF-8. The view points into `encoding`, which lives to
    // the end of the function.
    const std::string_view name = encoding ? std::string_view(encoding->name) : "UTF-8";
    // Only the mark of the chosen set is taken off, so that it does not show up as a character of
    // the text.
    if (const std::string_view mark = byteOrderMark(name); !mark.empty() && bytes.starts_with(mark))
        bytes.remove_prefix(mark.size());
    if (name == "UTF-8") return validUtf8(bytes);
    // `encoding` holds a value here, because without one the name is UTF-8 and the line above has
    // returned.
    return converted(bytes, *encoding);
}

}  // namespace brakkon
