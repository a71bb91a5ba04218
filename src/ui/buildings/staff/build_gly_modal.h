#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;
class SurvivorInst;

// Appoints, replaces and dismisses the administrator (Gly) of a building, from the survivors with energy to
// spare for it.
class BuildGlyModal : public BaseUi {
 public:
  void Set(std::shared_ptr<BuildInst> build);
  void Refresh();

  // Also when a survivor's sheet above it closes, after which the one chosen may have left the camp.
  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void BindCandidate(const std::shared_ptr<SurvivorInst>& survivor, Object& row);
  static void SetSurvivorDet(Object& card, const SurvivorInst& survivor);
  std::string BuildName() const;

  void Appoint(Object& button);
  void TakeAppointment();
  void Dismiss();
  void Replace();
  void Unchoose();

  std::shared_ptr<BuildInst> _buildInst;
  std::shared_ptr<SurvivorInst> _chooseSurvivor;
};

// The two rules of administrators: from which building level, and at what cost in energy each day.
class BuildGlyHelpModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
