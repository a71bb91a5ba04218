#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace velkaro {

struct XmlElement;

// A tree of objects as an XML file describes it (see docs/templates.md), from which copies are made.
class Template {
 public:
  // "Prefabs/Mask" is `assets/templates/Prefabs/Mask.xml`. These throw an error that names the file and line.
  static const Template& Load(std::string_view path);
  static const Template& LoadScene(std::string_view name);
  static bool Exists(std::string_view path);

  // The copy becomes the last child of `parent`, and has been created and enabled on return. Unless the file
  // names it, it has the file's name.
  Object& Instantiate(Object& parent) const;
  // The same at a position in the world, which its creation hooks see already.
  Object& Instantiate(Object& parent, Vec2 position) const;
  void InstantiateChildren(Object& parent) const;

  // What is copied. It is in no scene, and never created.
  const Object& Prototype() const { return *_prototype; }

  static void Register(std::string name, Behaviour::Factory factory);

 private:
  static const Template& LoadFile(const std::string& file);
  static std::unique_ptr<Object> Build(const XmlElement& element);

  std::unique_ptr<Object> _prototype;
};

inline Object& Instantiate(std::string_view path, Object& parent) {
  return Template::Load(path).Instantiate(parent);
}
inline Object& Instantiate(std::string_view path, Object& parent, Vec2 position) {
  return Template::Load(path).Instantiate(parent, position);
}

// Lets templates name these behaviours by their class names.
template <class... Behaviours>
void RegisterBehaviours() {
  (Template::Register(TypeName(typeid(Behaviours)),
                      []() -> std::unique_ptr<Behaviour> { return Behaviour::Make<Behaviours>(); }),
   ...);
}

}  // namespace velkaro
