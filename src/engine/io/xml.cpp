/*
 * Reads an XML file with pugixml and copies its elements into XmlElement trees that outlive the
 * parser. XmlReader notes where the lines end before parsing, so that parse errors and elements
 * alike can be given a file and line. The element's own checks then use that place in their
 * errors.
 */
#include "engine/io/xml.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

class XmlReader {
 public:
  explicit XmlReader(const std::filesystem::path& file) : _file(file.string()) {
    const std::string text = ReadFile(file);
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
    if (!result) throw Error("{}: {}", Place(result.offset), result.description());
  }

  XmlElement Root(bool withChildren) const { return Convert(_document.document_element(), withChildren); }

 private:
  std::string Place(ptrdiff_t offset) const {
    return fmt::format("{}:{}", _file, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
  }

  XmlElement Convert(pugi::xml_node node, bool withChildren) const {
    XmlElement element{node.name(), Attributes(Place(node.offset_debug()))};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      element.attributes.Set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
      // Text and comments are passed over; only elements become children.
      if (withChildren && child.type() == pugi::node_element)
        element.children.push_back(Convert(child, true));
    }
    return element;
  }

  std::string _file;
  std::vector<ptrdiff_t> _lineEnds;
  pugi::xml_document _document;
};

}  // namespace

void XmlElement::Fail(std::string_view why) const {
  throw Error("{}: <{}> {}", attributes.Place(), tag, why);
}

const std::string& XmlElement::Required(std::string_view name) const {
  const std::string* value = attributes.Find(name);
  if (!value) Fail(fmt::format("needs the attribute '{}'", name));
  return *value;
}

void XmlElement::RefuseUnread() const {
  for (const Attributes::Entry& entry : attributes.Entries()) {
    // An unread attribute with an empty value is let through. Call this after everything that
    // reads the attributes, or good ones are refused.
    if (!entry.read && !entry.value.empty()) attributes.Fail(entry.name, "means nothing here");
  }
}

XmlElement ReadXml(const std::filesystem::path& file) { return XmlReader(file).Root(true); }
XmlElement ReadXmlRoot(const std::filesystem::path& file) { return XmlReader(file).Root(false); }

}  // namespace velkaro
