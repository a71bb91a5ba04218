#pragma once

#include <memory>

#include "combat/healther_controller.h"
#include "engine/scene/timer.h"

namespace velkaro {

class BuildInst;

// The building on one plot: its picture and marks by day, and by night its shield, its wounds and its fall.
class BuildController : public HealtherController {
 public:
  const std::shared_ptr<velkaro::BuildInst>& BuildInst() const { return _buildInst; }
  // Shows it as it is by day.
  void SetBuildInst(std::shared_ptr<velkaro::BuildInst> build);

  // Makes it a unit, with that share of its durability as a shield.
  void BeginNight(float shieldShare);
  void BeginDay();

  int Shield() const { return _shield; }
  void ShowShield(int value, int max);
  void HideShield();
  void HideHealthBar();

 private:
  void OnCreate() override;
  void OnTakeDamage(DamageContext& hit) override;
  void OnHealthChange(int oldHealth, int newHealth, bool add) override;
  void OnShieldChange(int oldShield, int newShield, bool add) override;
  void OnPrepareDead() override;
  void OnDead() override;

  void ShowPicture();
  void ShowMarks(bool byDay);
  void Collapse();

  std::shared_ptr<velkaro::BuildInst> _buildInst;
  Timer _hideHealthBar;
};

}  // namespace velkaro
