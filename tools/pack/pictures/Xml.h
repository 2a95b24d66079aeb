// Walks the elements of an XML text.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace cb::pack {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;

    // Empty when absent.
    std::string Attribute(const std::string& a_name) const;
    std::string StartTag() const;
};

// Reads no further than the root's start tag.
XmlElement ReadXmlRoot(std::string_view a_text);

// Writes a text again with each element as a_edit leaves it, and without comments. Throws when it is malformed.
std::string RewriteXml(std::string_view a_text, const std::function<void(XmlElement&, bool a_isRoot)>& a_edit);

} // namespace cb::pack
