/*
 * Keeps a registry from behaviour names to the functions that add them to a scene object, so a
 * building can name its progress line as plain text.
 */
#include "ui/buildings/build_tip_text.h"

#include <map>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace velkaro::BuildTipTexts {
namespace {

struct Adders {
  std::map<std::string, Adder, std::less<>> byName;
};

}  // namespace

void Register(std::string name, Adder add) { Service<Adders>().byName[std::move(name)] = add; }

BuildTipText* Attach(Object& line, std::string_view name) {
  // A line that already has a behaviour keeps it, whatever name is asked for.
  if (line.Has<BuildTipText>()) return &line.Get<BuildTipText>();
  const auto& adders = Service<Adders>().byName;
  const auto found = adders.find(name);
  return found == adders.end() ? nullptr : &found->second(line);
}

}  // namespace velkaro::BuildTipTexts
