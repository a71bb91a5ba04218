/*
 * Turns XML files into prototype trees and makes scene objects by copying them. Each file is built
 * once and then served from a map, so later changes to the file go unseen while its entry is
 * there. `Build` finds behaviours by name among the registered factories, so registration has to
 * come before the first load of a file that names them.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/xml.h"
#include "engine/scene/kit.h"

namespace velkaro {
namespace {

struct Templates {
  std::map<std::string, Template> byFile;
  std::map<std::string, std::unique_ptr<Behaviour> (*)()> factories;
};

std::string TemplateFile(std::string_view path) { return "templates/" + std::string(path) + ".xml"; }

}  // namespace

const Template& Template::Load(std::string_view path) { return LoadFile(TemplateFile(path)); }
const Template& Template::LoadScene(std::string_view name) {
  return LoadFile("scenes/" + std::string(name) + ".xml");
}

bool Template::Exists(std::string_view path) {
  const std::string file = TemplateFile(path);
  return Service<Templates>().byFile.contains(file) || std::filesystem::exists(AssetPath(file));
}

Object& Template::Instantiate(Object& parent) const { return _prototype->CloneInto(parent); }

Object& Template::Instantiate(Object& parent, Vec2 position) const {
  std::unique_ptr<Object> copy = _prototype->Copy();
  // Adopted inactive, so that the position is set before activation runs any hooks. It is a world
  // position, so the parent has to be known first.
  const bool active = std::exchange(copy->_active, false);
  Object& object = parent.Adopt(std::move(copy));
  object.SetPosition(position);
  object.SetActive(active);
  return object;
}

void Template::InstantiateChildren(Object& parent) const {
  // All are in place before the first is created, so that they can find one another.
  std::vector<Ref<Object>> toActivate;
  for (const auto& child : _prototype->_children) {
    std::unique_ptr<Object> copy = child->Copy();
    // Only children that the file makes active are noted for activation; the others stay inactive.
    if (std::exchange(copy->_active, false)) toActivate.emplace_back(copy.get());
    parent.Adopt(std::move(copy));
  }
  for (const Ref<Object>& object : toActivate) {
    // The hooks of an earlier child may have destroyed this one.
    if (object) object->SetActive(true);
  }
}

void Template::Register(std::string name, Behaviour::Factory factory) {
  // A second registration under the same name replaces the first, but prototypes already built
  // keep the factory they were built with.
  Service<Templates>().factories[std::move(name)] = factory;
}

const Template& Template::LoadFile(const std::string& file) {
  auto& loaded = Service<Templates>().byFile;
  // Entries of a `std::map` do not move when others are added, so callers may hold on to the
  // reference; `ObjectPool` keeps a pointer to it.
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;

  Template fresh;
  fresh._prototype = Build(Theme().Expand(ReadXml(AssetPath(file))));
  // A root without a name takes the file's: "templates/Prefabs/Mask.xml" gives "Mask".
  if (fresh._prototype->Name().empty())
    fresh._prototype->SetName(std::filesystem::path(file).stem().string());
  // Reached only if the build succeeded. A file that throws leaves no entry, and the next call
  // reads it anew.
  return loaded.emplace(file, std::move(fresh)).first->second;
}

std::unique_ptr<Object> Template::Build(const XmlElement& element) {
  // A copy without the child elements, which the behaviours share and which outlives the parsed
  // document.
  const auto own = std::make_shared<const XmlElement>(XmlElement{element.tag, element.attributes});
  const Attributes& attributes = own->attributes;
  auto object = std::make_unique<Object>(attributes.Get<std::string>("name"));
  attributes.Read("active", object->_active);
  attributes.Read("at", object->_offset);
  attributes.Read("scale", object->_scale);
  attributes.Read("rotate", object->_rotation);
  attributes.Read("mirrored", object->_mirrored);

  const auto& factories = Service<Templates>().factories;
  const auto disabled = attributes.Get<std::vector<std::string>>("disabled");
  for (const std::string& name : attributes.Get<std::vector<std::string>>("behaviour")) {
    const auto factory = factories.find(name);
    if (factory == factories.end())
      throw Error("{}: no behaviour '{}' is registered", attributes.Place(), name);
    std::unique_ptr<Behaviour> behaviour = factory->second();
    behaviour->_factory = factory->second;
    // An aliasing pointer: it points at the attributes and keeps the whole element alive.
    behaviour->_attributes = {own, &attributes};
    // A behaviour listed in `disabled` is still created and configured, only not enabled.
    behaviour->_enabled = std::ranges::count(disabled, name) == 0;
    try {
      behaviour->Configure(attributes);
    } catch (const std::exception& error) {
      // An error that already starts with the place passes unchanged, so that the place is not
      // given twice.
      if (std::string_view(error.what()).starts_with(attributes.Place())) throw;
      throw Error("{}: {}", attributes.Place(), error.what());
    }
    object->Attach(std::move(behaviour));
  }
  // Has to follow every `Configure`, since an attribute meant for a behaviour counts as unread
  // until then.
  own->RefuseUnread();

  for (const XmlElement& child : element.children) object->Adopt(Build(child));
  return object;
}

}  // namespace velkaro
