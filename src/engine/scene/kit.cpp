/*
 * Loads the theme's values, styles and element definitions, and uses them to rewrite an XML tree
 * until only plain objects remain. Expand works from the top down: it resolves an element's
 * styles, replaces the element by its template or definition, and expands the result again until
 * it is an `Object`, whose children then follow. Each file gets its own Expander, so its
 * definitions stay private to it, while the kit is shared and is not changed after construction.
 */
#include "engine/scene/kit.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

// Depth grows with each replacement as well as with each level of nesting, so a definition or
// template that leads back to itself stops with an error instead of recursing without end.
constexpr int kDeepestExpansion = 200;

// Lays `over` on top of `base`. Behaviours add up; all else is replaced.
void Overlay(Attributes& base, const Attributes& over) {
  for (const Attributes::Entry& entry : over.Entries()) {
    // With "A" in the base and "B" on top, this takes out "A" and sets "A B". Any other attribute
    // simply becomes the value on top.
    const std::string before = entry.name == "behaviour" ? base.Take(entry.name).value_or("") + " " : "";
    base.Set(entry.name, before + entry.value);
  }
}

// Fills the "{parameters}" of a definition's body and puts `content` in place of its `<Content/>`, which
// empties `content`.
XmlElement Fill(const XmlElement& body, const Attributes& parameters, std::vector<XmlElement>& content) {
  XmlElement filled{body.tag, Attributes(parameters.Place())};
  for (const Attributes::Entry& entry : body.attributes.Entries()) {
    std::string value = entry.value;
    for (const Attributes::Entry& parameter : parameters.Entries()) {
      // Parameters are filled in one after another, so a value that itself contains "{other}" is
      // filled too if `other` comes later in the list.
      if (value.find('{') != std::string::npos)
        value = ReplaceAll(value, "{" + parameter.name + "}", parameter.value);
    }
    filled.attributes.Set(entry.name, std::move(value));
  }
  for (const XmlElement& child : body.children) {
    if (child.tag == "Content") {
      // The exchange leaves `content` empty, so a second `<Content/>` adds nothing, and the caller
      // can tell that the children have been placed.
      std::ranges::move(std::exchange(content, {}), std::back_inserter(filled.children));
    } else {
      filled.children.push_back(Fill(child, parameters, content));
    }
  }
  return filled;
}

}  // namespace

// Expands one file, whose own definitions come before the kit's.
class Kit::Expander {
 public:
  Expander(const Kit& kit, int depth) : _kit(kit), _depth(depth) {}

  XmlElement ExpandFile(XmlElement root) {
    for (const XmlElement& child : root.children) {
      // Within one file the last definition of a name wins; in the kit a repeated name is an
      // error.
      if (child.tag == "Define") _ownElements.insert_or_assign(child.Required("element"), child);
    }
    // Definitions must go before the expansion, which would otherwise look for an element called
    // "Define" and fail.
    std::erase_if(root.children, [](const XmlElement& child) { return child.tag == "Define"; });
    return Expand(std::move(root), _depth);
  }

 private:
  XmlElement Expand(XmlElement element, int depth) const {
    if (depth > kDeepestExpansion) element.Fail("contains itself");
    // Styles come first, so that a style can also supply the template's name or a definition's
    // parameters.
    element.attributes = WithStyles(element.attributes);
    if (element.tag == "Use") return Expand(Used(std::move(element), depth), depth + 1);
    if (element.tag != "Object") return Expand(Defined(std::move(element)), depth + 1);

    std::vector<XmlElement> children;
    for (XmlElement& child : element.children) {
      // A missing `if` keeps the child and an empty one drops it, unexpanded. With `if="{icon}"`
      // in a definition, an empty `icon` thus removes that part.
      if (child.attributes.Take("if") != "") children.push_back(Expand(std::move(child), depth + 1));
    }
    element.children = std::move(children);
    return element;
  }

  Attributes WithStyles(Attributes attributes) const {
    Attributes styled(attributes.Place());
    for (const std::string& name : SplitWords(attributes.Take("style").value_or(""))) {
      const auto style = _kit._styles.find(name);
      if (style == _kit._styles.end()) throw Error("{}: there is no style '{}'", attributes.Place(), name);
      // Styles may name other styles. Of several names the later ones win, and the element's own
      // attributes, laid on last, win over them all.
      Overlay(styled, WithStyles(style->second.attributes));
    }
    Overlay(styled, attributes);
    return styled;
  }

  XmlElement Used(XmlElement use, int depth) const {
    const auto file = AssetPath("templates/" + use.Required("template") + ".xml");
    if (!std::filesystem::exists(file)) use.attributes.Fail("template", "does not exist");
    // Taken off so that it does not end up as an attribute of the template's root.
    use.attributes.Take("template");
    // A new Expander keeps the two files' definitions apart, and passing the depth on catches
    // templates that use each other in a circle. The children added below are still unexpanded;
    // Expand handles them when it goes over the result, with the definitions of the file that
    // wrote them.
    XmlElement used = Expander(_kit, depth + 1).ExpandFile(ReadXml(file));
    Overlay(used.attributes, use.attributes);
    std::ranges::move(use.children, std::back_inserter(used.children));
    return used;
  }

  XmlElement Defined(XmlElement element) const {
    const XmlElement& definition = DefinitionOf(element);
    if (definition.children.size() != 1) definition.Fail("needs exactly one child");

    Attributes parameters(element.attributes.Place());
    for (const Attributes::Entry& entry : definition.attributes.Entries()) {
      // Taking the parameters out leaves only ordinary attributes, which are laid over the body
      // below. A parameter that is not given gets the definition's value as its default.
      parameters.Set(entry.name, element.attributes.Take(entry.name).value_or(entry.value));
    }
    XmlElement body = Fill(definition.children.front(), parameters, element.children);
    body.attributes = WithStyles(body.attributes);
    Overlay(body.attributes, element.attributes);
    // Has something to move only if the body had no `<Content/>`.
    std::ranges::move(element.children, std::back_inserter(body.children));
    return body;
  }

  const XmlElement& DefinitionOf(const XmlElement& element) const {
    // The file's own elements are searched first, so they can replace those of the kit.
    for (const Definitions* definitions : {&_ownElements, &_kit._elements}) {
      if (const auto found = definitions->find(element.tag); found != definitions->end())
        return found->second;
    }
    element.Fail("is not an element of the kit");
  }

  const Kit& _kit;
  int _depth;
  Definitions _ownElements;
};

Kit::Kit() {
  // Directory order is unspecified, so names must be unique across files; otherwise the winner
  // would depend on that order.
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("kit"))) {
    if (file.path().extension() != ".xml") continue;
    for (XmlElement& element : ReadXml(file.path()).children) {
      const std::string name = element.Required(element.tag == "Define" ? "element" : "name");
      bool isNew = false;
      if (element.tag == "Value") {
        isNew = _values.emplace(name, element.Required("is")).second;
      } else if (element.tag == "Style") {
        // The name only identifies the style and must not be laid onto the elements that use it.
        element.attributes.Take("name");
        isNew = _styles.emplace(name, element).second;
      } else if (element.tag == "Define") {
        isNew = _elements.emplace(name, element).second;
      } else {
        element.Fail("does not belong in the kit");
      }
      if (!isNew) element.Fail(fmt::format("names '{}' a second time", name));
    }
  }
}

std::string_view Kit::Resolve(std::string_view word) const {
  // The result points either into the kit or at the caller's own text, so it must not outlive that
  // text.
  const auto value = _values.find(word);
  return value == _values.end() ? word : value->second;
}

Color Kit::GetColor(std::string_view name) const {
  const auto color = Color::TryParse(Resolve(name));
  if (!color) throw Error("The theme has no colour '{}'", name);
  return *color;
}

XmlElement Kit::Expand(const XmlElement& root) const { return Expander(*this, 0).ExpandFile(root); }

const Kit& Theme() { return Service<Kit>(); }

}  // namespace velkaro
