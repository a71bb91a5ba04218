#pragma once

#include <memory>

#include "camp/builds/ext_fun_data.h"
#include "camp/items/inventory_item.h"
#include "config/rows_fwd.h"
#include "ui/buildings/remake/remake_materials.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// The mutation lab (ShengHua): the player sends a survivor at home in to be given a mutation, to change it,
// to raise its level or to have it erased. The job costs materials and days; the nightly settlement ends it.
//
//   BuildShengHuaRemakeModal::Show();               // a survivor is chosen from the list
//   BuildShengHuaRemakeModal::Show().Set(survivor);  // from the survivor's sheet
class BuildShengHuaRemakeModal : public BaseUi {
 public:
  static BuildShengHuaRemakeModal& Show();

  // Locks it on this survivor.
  void Set(std::shared_ptr<SurvivorInst> survivor);
  // Shows what the choices so far call for.
  void Refresh();
  void RefreshShengHuaList();
  void RefreshSurvivorList();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnActiveModal() override { Refresh(); }

  void BindSurvivor(const std::shared_ptr<SurvivorInst>& survivor, Object& row);
  void ChooseSurvivor(const std::shared_ptr<SurvivorInst>& survivor);
  void BindShengHua(const cfg::ShengHua* mutation, Object& row);
  void PickShengHua(const cfg::ShengHua* mutation);
  void ShowSubject() const;
  void ShowLevelUp() const;
  void ShowPicked() const;
  void ShowMaterialSlot(std::string_view slot, const std::string& recipe) const;

  void SetRemakeType(ShengHuaRemakeType type);
  void Back();
  void BackFromShengHuaList();
  void StartRemake();
  void StartLevelUp();
  void StartCancelRemake();
  void BeginJob(ExtFunData job);

  bool _isLockSurvivor = false;
  std::shared_ptr<SurvivorInst> _chooseSurvivor;
  ShengHuaRemakeType _remakeType = ShengHuaRemakeType::No;
  const cfg::ShengHua* _chooseShengHua = nullptr;
  ItemPtr _chooseCaiLiao;
};

}  // namespace velkaro
