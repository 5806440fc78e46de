/*
 * Reads a manifest into a tree of elements that own their text and know their line. parseManifest
 * lets pugixml parse the buffer, and convert then copies the nodes, using Locator to turn byte
 * offsets into lines. The accessors report a missing or faulty attribute through fail, which
 * throws a ManifestError that names the file, the line and any piece calls behind it.
 */
#include "pack/Element.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "pack/Words.h"

namespace brakkon::pack {
namespace {

class Locator {
public:
    Locator(const std::string& name, std::string_view xml)
        : file_(std::make_shared<const std::string>(name)) {
        for (auto at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Location at(std::ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

private:
    std::shared_ptr<const std::string> file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

Element convert(pugi::xml_node node, const Locator& locator) {
    Element element;
    element.tag = node.name();
    element.text = node.value();
    element.where = locator.at(node.offset_debug());
    for (const auto attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and find would then quietly return the first, so a
        // repetition is refused here.
        if (element.find(attribute.name()))
            element.fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const auto child : node.children()) element.children.push_back(convert(child, locator));
    return element;
}

std::string callsFrom(const Location* call) {
    // Follows the chain outwards, so the innermost call is listed first.
    return call ? "\n  called from " + call->text() + callsFrom(call->call.get()) : "";
}

}  // namespace

std::string Location::text() const {
    return fmt::format("{}:{}", *file, line);
}

ManifestError::ManifestError(const Location& where, std::string_view problem)
    : runtime_error(fmt::format("{}: {}{}", where.text(), problem, callsFrom(where.call.get()))) {}

ManifestError::ManifestError(const ManifestError& cause, const Location& call)
    : runtime_error(cause.what() + callsFrom(&call)) {}

const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::first);
    return found == attributes.end() ? nullptr : &found->second;
}

const std::string& Element::require(std::string_view name) const {
    const std::string* found = find(name);
    if (!found) fail(fmt::format("<{}> needs '{}'", tag, name));
    return *found;
}

std::string Element::value(std::string_view name, std::string_view fallback) const {
    const std::string* found = find(name);
    return found ? *found : std::string(fallback);
}

double Element::number(std::string_view name, double fallback) const {
    const auto values = numbers(name, 1);
    // An attribute that is there but holds no numbers also gives the fallback.
    return values.empty() ? fallback : values.front();
}

double Element::number(std::string_view name, double fallback, double least, double most) const {
    const double result = number(name, fallback);
    // Both bounds are allowed. The fallback is checked too, so it must lie within them.
    if (result < least || result > most)
        fail(fmt::format("'{}' must lie between {} and {}", name, least, most));
    return result;
}

std::vector<double> Element::numbers(std::string_view name, std::size_t count) const {
    auto values = blame([&] { return toNumbers(value(name)); });
    // An empty list passes whatever the count, because absence is for the caller to judge.
    if (count != 0 && !values.empty() && values.size() != count) {
        fail(fmt::format("'{}' takes {} number(s)", name, count));
    }
    return values;
}

void Element::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& attribute : attributes) {
        if (std::ranges::find(names, attribute.first) == names.end()) {
            fail(fmt::format("<{}> has no attribute '{}'", tag, attribute.first));
        }
    }
}

void Element::fail(std::string_view problem) const {
    throw ManifestError(where, problem);
}

Element parseManifest(const std::string& name, std::string_view xml) {
    const Locator locator(name, xml);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ManifestError(locator.at(result.offset), result.description());
    // Copies everything out of the document, which is destroyed on return. All elements share one
    // file name through their locations.
    Element root = convert(document.document_element(), locator);
    if (root.tag != "assets") root.fail("the root of a manifest is <assets>");
    return root;
}

}  // namespace brakkon::pack
