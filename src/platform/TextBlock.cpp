/*
 * Turns plain or HTML-like text into lines of coloured runs. Both entry points first reduce line
 * breaks to "\n". The HTML reader then consumes its input from the front, trying a tag, then an
 * entity, then a single character, and text from the last two goes through add(). Tags change the
 * state that add() reads: a stack of colours, the alignment and a pending paragraph end.
 */
#include "platform/TextBlock.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "base/Text.h"

namespace brakkon {
namespace {

constexpr std::pair<std::string_view, char32_t> kEntities[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                               {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
constexpr char32_t kLastCharacter = 0x10FFFF;

std::string withUnixBreaks(std::string_view text) {
    // The pair goes first; otherwise "\r\n" would turn into two breaks.
    return replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole text must be digits: "12x", an empty string and a number over 32 bits all give
    // nullopt.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<char32_t> entity(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const auto code =
        name.starts_with("#x") ? wholeNumber(name.substr(2), 16) : wholeNumber(name.substr(1), 10);
    if (!code || *code > kLastCharacter) return std::nullopt;
    return *code;
}

// With or without quotes; empty when the tag has no such attribute.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const auto at = tag.find(name);
    if (at == tag.npos) return {};
    // For `font color="#ff0000"` this skips `color="`, and the cut at the closing quote leaves
    // `#ff0000`. With nothing after the name, min keeps the prefix within the tag and the result
    // is empty.
    tag.remove_prefix(std::min(tag.find_first_not_of(" =\"'", at + name.size()), tag.size()));
    return tag.substr(0, tag.find_first_of(" \"'/"));
}

class HtmlReader {
public:
    explicit HtmlReader(std::uint32_t color) : colors_{color} {}

    TextBlock read(std::string_view html) && {
        while (!html.empty()) {
            // A "<" without a ">" and an "&" that starts no known entity fall through and are kept
            // as ordinary characters.
            if (takeTag(html) || takeEntity(html)) continue;
            add(takeCharacter(html));
        }
        return std::move(lines_);
    }

private:
    bool takeTag(std::string_view& html) {
        const auto end = html.starts_with('<') ? html.find('>') : html.npos;
        if (end == html.npos) return false;
        apply(toLowerAscii(html.substr(1, end - 1)));
        html.remove_prefix(end + 1);
        return true;
    }

    bool takeEntity(std::string_view& html) {
        const auto end = html.starts_with('&') ? html.find(';') : html.npos;
        const auto character = end == html.npos ? std::nullopt : entity(html.substr(1, end - 1));
        if (!character) return false;
        add(*character);
        html.remove_prefix(end + 1);
        return true;
    }

    void apply(std::string_view tag) {
        // The search starts at 1 so that "/p" keeps its slash, while "br/" still gives "br".
        const std::string_view name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br") {
            add('\n');
        } else if (name == "p") {
            openParagraph(attribute(tag, "align"));
        } else if (name == "/p") {
            align_ = Align::Left;
            isParagraphOver_ = true;
        } else if (name == "font") {
            std::string_view digits = attribute(tag, "color");
            digits.remove_prefix(digits.starts_with('#') ? 1 : digits.starts_with("0x") ? 2 : 0);
            // An unreadable or absent colour repeats the current one, so that the matching </font>
            // has an entry to pop. The bottom entry, the caller's colour, is never popped.
            colors_.push_back(wholeNumber(digits, 16).value_or(colors_.back()));
        } else if (name == "/font" && colors_.size() > 1) {
            colors_.pop_back();
        }
    }

    void openParagraph(std::string_view align) {
        // An empty line is reused, so a leading <p> adds no blank line above the text.
        if (std::exchange(isParagraphOver_, false) || !lines_.back().runs.empty()) lines_.emplace_back();
        align_ = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
        lines_.back().align = align_;
    }

    void add(char32_t character) {
        // The break after </p> waits for the next character, so a closing </p> at the end leaves
        // no empty line. "a<p>b</p>c" gives three lines, and a "\n" right after </p> counts as one
        // break, not two.
        if (std::exchange(isParagraphOver_, false) || character == '\n') lines_.push_back({{}, align_});
        if (character == '\n') return;
        auto& runs = lines_.back().runs;
        if (runs.empty() || runs.back().color != colors_.back()) runs.push_back({"", colors_.back()});
        appendCharacter(runs.back().text, character);
    }

    // One empty line to begin with, so back() is valid from the start.
    TextBlock lines_{1};
    std::vector<std::uint32_t> colors_;
    Align align_ = Align::Left;
    bool isParagraphOver_ = false;
};

}  // namespace

TextBlock plainText(std::string_view text, std::uint32_t color) {
    TextBlock lines;
    for (std::string& line : split(withUnixBreaks(text), "\n")) lines.push_back({{{std::move(line), color}}});
    return lines;
}

TextBlock htmlText(std::string_view html, std::uint32_t color) {
    return HtmlReader(color).read(withUnixBreaks(html));
}

}  // namespace brakkon
