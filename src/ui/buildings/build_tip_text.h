#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace velkaro {

class BuildInst;

// The progress line under a building's project button in its sheet. The building's handler names the
// behaviour that writes it.
class BuildTipText {
 public:
  virtual ~BuildTipText() = default;
  virtual void SetBuildInst(const std::shared_ptr<BuildInst>& build) = 0;
};

namespace BuildTipTexts {

using Adder = BuildTipText& (*)(Object& line);

// Makes the behaviour known by its class name.
void Register(std::string name, Adder add);
template <class T>
void Register(std::string name) {
  Register(std::move(name), [](Object& line) -> BuildTipText& { return line.Add<T>(); });
}

// The one on the line, added the first time. Null for a name that is not registered.
BuildTipText* Attach(Object& line, std::string_view name);

}  // namespace BuildTipTexts
}  // namespace velkaro
