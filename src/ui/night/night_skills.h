#pragma once

#include "camp/builds/build_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class Healther;

// The night screen's list of the buildings' skills, and the popup that fires one.
class NightSkills : public BaseUi {
 public:
  void ShowBuild();
  void HideBuildUse() const;
  // Every skill is ready again, with a flash on those that were not.
  void EndCooldowns();

 private:
  void OnCreate() override;
  void AddItem(const cfg::Build& row);
  // Empty for a building that has no skill.
  Ref<Object> ItemOf(const BuildInst& build) const { return Child("BuildList").Find(build.id); }

  void OnItemTap(const cfg::Build& row, const BuildPtr& build, const Object& item);
  void OpenBuildUse(BuildPtr build);
  void FireSelected();

  void OnBuildDestroy(BuildInst& build) const;
  void OnFightStatusChange(Healther& unit) const;

  BuildPtr _selectBuildInst;
};

// The tentacles that entangle (CanRao) the skill of a building while a zombie holds it.
class NightBuildCanRaoAnim : public Behaviour {
 public:
  void Appear();
  // They let go, and then the object is hidden.
  void Disappare();

 private:
  void OnEnable() override { Entangle(); }
  void Entangle() const;
};

}  // namespace velkaro
