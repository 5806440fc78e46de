// An XML element that is read loosely: a missing element has no children, and a missing attribute reads
// as "", 0 or false. Copies are cheap and keep the parsed document alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace brakkon {

class XmlNode {
public:
    // The missing element.
    XmlNode() = default;

    // The root element, or the missing one when the text is not well-formed.
    static XmlNode parse(std::string_view text);

    bool exists() const { return node_ != nullptr; }
    std::string name() const;
    // The element's own text.
    std::string content() const;

    XmlNode child(std::string_view name) const;
    // The child elements in file order: all of them, or those of one name.
    std::vector<XmlNode> children(std::string_view name = {}) const;

    bool has(const char* attribute) const;
    std::string text(const char* attribute) const;
    std::int32_t integer(const char* attribute) const;
    // 0 when missing or empty, NaN when it is no number.
    double real(const char* attribute) const;
    // True for "true" and nothing else.
    bool flag(const char* attribute) const;

private:
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

// Makes a text safe between tags and inside an attribute's double quotes.
std::string escapeXml(std::string_view text);

}  // namespace brakkon
