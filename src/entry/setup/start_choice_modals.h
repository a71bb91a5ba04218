#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct StartChoiceKind;

// The list of every occupation or weapon that a run may start with, the locked ones marked. OK takes the one
// that is ticked; an item opens its detail.
class StartChoiceListModal : public BaseUi {
 public:
  void OnActiveModal() override;

 protected:
  explicit StartChoiceListModal(const StartChoiceKind& kind) : _kind(kind) {}

 private:
  void OnCreate() override;
  void BindItem(const std::string& id, Object& item);

  const StartChoiceKind& _kind;
  std::string _chooseId;
};

// One occupation or weapon at a time, paging through all that are offered. Choose takes the one shown, or a
// tip names the rule that would unlock it.
class StartChoiceDetailModal : public BaseUi {
 public:
  void Set(std::string_view id);

 protected:
  explicit StartChoiceDetailModal(const StartChoiceKind& kind) : _kind(kind) {}

 private:
  void OnCreate() override;
  void Refresh();

  const StartChoiceKind& _kind;
  std::string _chooseId;
};

// The first survivor's occupation.
class FaZheConfigOccModal final : public StartChoiceListModal {
 public:
  FaZheConfigOccModal();
};
class FaZheConfigOccDetailModal final : public StartChoiceDetailModal {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigOccDetailModal";
  FaZheConfigOccDetailModal();
};

// The first survivor's weapon.
class FaZheConfigWeaponModal final : public StartChoiceListModal {
 public:
  FaZheConfigWeaponModal();
};
class FaZheConfigWeaponDetailModal final : public StartChoiceDetailModal {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigWeaponDetailModal";
  FaZheConfigWeaponDetailModal();
};

}  // namespace velkaro
