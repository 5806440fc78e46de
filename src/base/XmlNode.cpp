/*
 * Wraps pugixml in a value type that pairs a node pointer with shared ownership of the document
 * the node lies in. parse() makes that document, and child() and children() pass the ownership on
 * to every node they return. The typed readers go through text(), so a missing attribute reaches
 * their conversion as an empty string.
 */
#include "base/XmlNode.h"

#include <utility>

#include <pugixml.hpp>

#include "base/Numbers.h"
#include "base/Text.h"

namespace brakkon {

XmlNode::XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : document_(std::move(document)), node_(node) {}

XmlNode XmlNode::parse(std::string_view text) {
    const auto document = std::make_shared<pugi::xml_document>();
    // pugixml parses its own copy of the buffer here, so the text need not outlive this call.
    if (!document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
    return {document, document->document_element().internal_object()};
}

std::string XmlNode::name() const {
    return pugi::xml_node(node_).name();
}

std::string XmlNode::content() const {
    return pugi::xml_node(node_).text().get();
}

XmlNode XmlNode::child(std::string_view name) const {
    // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
    return {document_, pugi::xml_node(node_).child(std::string(name).c_str()).internal_object()};
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> result;
    for (const pugi::xml_node child : pugi::xml_node(node_).children()) {
        // Text between the tags is a child node to pugixml as well, so the type has to be tested.
        if (child.type() == pugi::node_element && (name.empty() || name == child.name())) {
            result.push_back({document_, child.internal_object()});
        }
    }
    return result;
}

bool XmlNode::has(const char* attribute) const {
    return !pugi::xml_node(node_).attribute(attribute).empty();
}

std::string XmlNode::text(const char* attribute) const {
    return pugi::xml_node(node_).attribute(attribute).value();
}

std::int32_t XmlNode::integer(const char* attribute) const {
    return parseInt32(text(attribute));
}

double XmlNode::real(const char* attribute) const {
    return parseNumber(text(attribute));
}

bool XmlNode::flag(const char* attribute) const {
    return text(attribute) == "true";
}

std::string escapeXml(std::string_view text) {
    // The ampersand must come first, because the other entities contain one: replaced last, it
    // would turn "<" into "&amp;lt;".
    constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
    std::string result(text);
    for (const auto& [character, entity] : kEntities) result = replaceAll(result, character, entity);
    return result;
}

}  // namespace brakkon
