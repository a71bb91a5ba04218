#pragma once

#include <memory>
#include <string>

#include "ui/features/props/prop_use_view.h"

namespace velkaro {

class SurvivorInst;
namespace cfg {
struct Role;
}

// The night-school course: a survivor at home learns another occupation over some nights.
class Prop14UseModal : public BaseUi {
 public:
  void Refresh();
  void RefreshSurvivorItem(Object& survivorItem, const std::shared_ptr<SurvivorInst>& survivor);
  static void RefreshOccInfo(Object& panel, std::string_view roleId);

 private:
  void OnCreate() override;
  void ChooseSurvivor(const std::shared_ptr<SurvivorInst>& survivor, Object& tapped);
  void Confirm();
  void Enrol();

  std::shared_ptr<SurvivorInst> _chooseSurvivor;
  const cfg::Role* _chooseRole = nullptr;
  size_t _candidates = 0;
};

// What the two dialogs of a course at work share: who learns, and what.
class Prop14View : public PropUseView {
 protected:
  void OnCreate() override;
  std::shared_ptr<SurvivorInst> Student() const;
  void ShowCourse(std::string_view roleShown);
};

// A course under way.
class Prop14UsingModal : public Prop14View {
 private:
  void OnCreate() override;
  void Show() override;
};

// A finished course: the survivor comes home with the new occupation.
class Prop14FinishModal : public Prop14View {
 private:
  void OnCreate() override;
  void Show() override;
  void Finish();
};

}  // namespace velkaro
