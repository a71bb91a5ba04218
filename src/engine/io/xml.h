#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/attributes.h"

namespace velkaro {

// An element of an XML file. Its attributes know the file and line.
struct XmlElement {
  std::string tag;
  Attributes attributes;
  std::vector<XmlElement> children;

  // An error at this element.
  [[noreturn]] void Fail(std::string_view why) const;
  // Throws if the attribute is missing.
  const std::string& Required(std::string_view name) const;
  // Throws on an attribute that nothing has read.
  void RefuseUnread() const;
};

// The root element. Throws an error that names the file and line.
XmlElement ReadXml(const std::filesystem::path& file);
// The same without the root's children.
XmlElement ReadXmlRoot(const std::filesystem::path& file);

}  // namespace velkaro
