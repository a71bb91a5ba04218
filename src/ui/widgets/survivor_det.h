#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// A survivor at a glance: portrait, occupation, strength and weapon. Its template is
// "Prefabs/Game/UIView/SurvivorDet".
class SurvivorDet : public BaseUi {
 public:
  // `weaponOffset` moves the weapon's sheet from where it opens, over this card.
  void SetSurvivor(const std::shared_ptr<SurvivorInst>& survivor, Vec2 weaponOffset = Vec2(0));

 private:
  void OnCreate() override;
  void OpenWeaponSheet();
  void ShowStats() const;
  void ShowWeapon() const;

  std::shared_ptr<SurvivorInst> _survivor;
  Vec2 _weaponOffset{0};
};

}  // namespace velkaro
